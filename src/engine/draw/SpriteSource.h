#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/math/Rect.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Sprite.h"

namespace hollyfen {

/// Makes a picture's pixels. It holds copies of all that it needs, so that a worker can run it.
using RasterJob = std::function<Bitmap()>;

/// Makes a picture's pixels a band of rows at a time, so that a worker need not hold a large picture whole: `make`
/// gives rows `first` to `end` of the picture of `width` by `height` pixels, each with the very pixels that the whole
/// has there, the bitmap's origin and extent saying where the whole would lie. It holds copies of all that it needs,
/// and a worker may run it for one band after another.
struct RowsJob {
    int width = 0;
    int height = 0;
    std::function<Bitmap(int first, int end)> make;
};

/// What a `Sprite` points at: one kind of picture, which can be rasterised at any scale. Sources are small and are
/// kept for the life of the process, which is what lets a sprite be a bare pointer.
class SpriteSource {
public:
    SpriteSource(std::string name, Vec2 size, SliceBorders borders = {});
    SpriteSource(const SpriteSource&) = delete;
    SpriteSource& operator=(const SpriteSource&) = delete;
    virtual ~SpriteSource();

    /// Keeps a source for good. Safe on any thread.
    static Sprite Keep(std::unique_ptr<SpriteSource> source);

    const std::string& Name() const { return _name; }
    Vec2 Size() const { return _size; }
    SliceBorders Borders() const { return _borders; }

    /// Gathers, on the main thread, the job that draws it with `scale` pixels to a unit.
    virtual RasterJob Job(float scale) const = 0;
    /// The same for what lies round `part` of the picture alone, from the top left as texture coordinates are, where
    /// the rest is not shown: the bitmap's origin and extent say where the whole would lie. By default, the whole.
    virtual RasterJob PartJob(float scale, const Rect& part) const;
    /// The same as `Job`, a band of rows at a time; without `make` where the picture can only be made whole, as by
    /// default.
    virtual RowsJob Rows(float scale) const;

    /// The scale beyond which more pixels would show nothing more.
    virtual float FinestScale() const;

    Sprite Grey() const;
    Sprite Blurred(int detail) const;

private:
    std::string _name;
    Vec2 _size;
    SliceBorders _borders;
    mutable Sprite _grey;
    mutable std::map<int, Sprite> _blurred;
};

}  // namespace hollyfen

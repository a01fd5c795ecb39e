/*
 * Makes grey and blurred variants of a picture by wrapping the jobs that rasterise it. A variant
 * gathers its original's job when asked for its own, and the bitmap is changed once that job has
 * run, so the pixel work falls to whoever runs it. Variants are made on first request, remembered
 * by their original, and owned by one list that the whole process shares.
 */
#include "engine/draw/SpriteSource.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace hollyfen {
namespace {

/// The longest side that a picture is rasterised with, in pixels.
constexpr float LongestSide = 4000.0F;
/// Enough pixels to one spot of a blurred picture for it to stay smooth when stretched.
constexpr int PixelsPerSpot = 6;

// One side at least must be above 0. A picture of 200 by 100 units for 4000 pixels gets 4000 / 200
// = 20 pixels to a unit.
float ScaleForSide(Vec2 size, float pixels) {
    return pixels / std::max(size.x, size.y);
}

RasterJob Desaturated(RasterJob job) {
    return [job = std::move(job)] {
        Bitmap bitmap = job();
        bitmap.Desaturate();
        return bitmap;
    };
}

class GreySource final : public SpriteSource {
public:
    explicit GreySource(const SpriteSource& original)
        : SpriteSource(original.Name(), original.Size(), original.Borders()), _original(original) {}

    RasterJob Job(float scale) const override { return Desaturated(_original.Job(scale)); }
    RasterJob PartJob(float scale, const Rect& part) const override {
        return Desaturated(_original.PartJob(scale, part));
    }
    RowsJob Rows(float scale) const override {
        RowsJob rows = _original.Rows(scale);
        // An empty `make` must stay empty, as it tells the caller that the picture can only be
        // made whole; wrapping it would hide that and throw when called.
        if (rows.make) {
            rows.make = [make = std::move(rows.make)](int first, int end) {
                Bitmap bitmap = make(first, end);
                bitmap.Desaturate();
                return bitmap;
            };
        }
        return rows;
    }

    float FinestScale() const override { return _original.FinestScale(); }

private:
    const SpriteSource& _original;
};

class BlurredSource final : public SpriteSource {
public:
    BlurredSource(const SpriteSource& original, int detail)
        : SpriteSource(original.Name(), original.Size(), original.Borders()), _original(original), _detail(detail) {}

    // The asked scale has no effect: with a detail of 8, the longest side gets 8 * 6 = 48 pixels
    // and a blur of 3. The inherited `PartJob` comes here too, and so gives the whole.
    RasterJob Job(float /*scale*/) const override {
        return [job = _original.Job(FinestScale())] {
            Bitmap bitmap = job();
            bitmap.Blur(PixelsPerSpot / 2);
            return bitmap;
        };
    }

    float FinestScale() const override { return ScaleForSide(Size(), static_cast<float>(_detail * PixelsPerSpot)); }

private:
    const SpriteSource& _original;
    int _detail;
};

}  // namespace

SpriteSource::SpriteSource(std::string name, Vec2 size, SliceBorders borders)
    : _name(std::move(name)), _size(size), _borders(borders) {}

SpriteSource::~SpriteSource() = default;

Sprite SpriteSource::Keep(std::unique_ptr<SpriteSource> source) {
    static std::mutex keeping;
    static std::vector<std::unique_ptr<SpriteSource>> kept;
    const std::scoped_lock lock(keeping);
    // Growth of the list moves only the owning pointers, so the addresses in earlier sprites still
    // hold.
    return Sprite(kept.emplace_back(std::move(source)).get());
}

RasterJob SpriteSource::PartJob(float scale, const Rect& /*part*/) const {
    return Job(scale);
}

RowsJob SpriteSource::Rows(float /*scale*/) const {
    return {};
}

float SpriteSource::FinestScale() const {
    return ScaleForSide(_size, LongestSide);
}

Sprite SpriteSource::Grey() const {
    if (!_grey) {
        _grey = Keep(std::make_unique<GreySource>(*this));
    }
    return _grey;
}

Sprite SpriteSource::Blurred(int detail) const {
    Sprite& blurred = _blurred[detail];
    if (!blurred) {
        blurred = Keep(std::make_unique<BlurredSource>(*this, std::max(detail, 1)));
    }
    return blurred;
}

}  // namespace hollyfen

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/math/Vec2.h"

namespace hollyfen {

class Assets;
class SpriteSource;
struct SpriteFiles;

/// The margins of a nine-slice picture that do not stretch, in the picture's own units.
struct SliceBorders {
    float left = 0.0F;
    float top = 0.0F;
    float right = 0.0F;
    float bottom = 0.0F;

    bool operator==(const SliceBorders&) const = default;
};

/// A handle to a picture, as cheap to copy as a pointer and valid for ever. It holds no pixels: the renderer makes
/// them when the picture is first drawn, at the size that it has on screen.
///
/// "slot/coin" is art/slot/coin.svg, whose root gives the size (width and height, or viewBox) and may give borders:
/// `data-slice="24"`, `"horizontal vertical"` or `"left top right bottom"`. "emoji:🎁" is a colour glyph.
class Sprite {
public:
    /// Makes the sprite of a whole name, or gives an empty one for a name that it does not know.
    using Provider = std::function<Sprite(std::string_view name)>;

    Sprite() = default;

    /// Empty when there is no such picture. Throws, naming the file and line, when its file is broken.
    static Sprite Find(std::string_view name);

    /// As `Find`, for templates: throws for a missing picture too. An empty text gives the empty sprite.
    static Sprite Parse(std::string_view name);

    /// A picture made by code. A key stands for one picture: a second call returns the first one's sprite. Safe on any
    /// thread. `makeSvg` runs on the main thread whenever pixels are needed, however much later, so it captures by
    /// value.
    static Sprite FromSvg(std::string_view key, Vec2 size, std::function<std::string()> makeSvg);

    /// Has `Find` ask `provider` about names that start with `prefix` and have no file. Replaces an earlier one.
    static void Provide(std::string prefix, Provider provider);

    /// Reads the size and borders of every picture file in art/, which is most of what a first `Find` of a name costs,
    /// so that a window opening for the first time reads none of its pictures' files. Safe on any thread; a broken
    /// file is left out, and fails as usual where it is found.
    static std::shared_ptr<const SpriteFiles> ReadFiles(const Assets& assets);
    /// Has `Find` take what `ReadFiles` read, for the assets that it read, in place of each file. A name already found
    /// keeps its sprite. On the main thread; it costs next to nothing, as each sprite is made when it is first found.
    static void Adopt(std::shared_ptr<const SpriteFiles> files);

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// The size it was drawn for, in design units; zero when empty.
    Vec2 Size() const;
    SliceBorders Borders() const;

    /// The same picture without colour.
    Sprite Grey() const;
    /// The same picture with about `detail` distinguishable spots along its longer side.
    Sprite Blurred(int detail = 16) const;

    /// For the renderer, and for the few kinds of picture that the engine defines.
    explicit Sprite(const SpriteSource* source) : _source(source) {}
    const SpriteSource* Source() const { return _source; }

private:
    const SpriteSource* _source = nullptr;
};

}  // namespace hollyfen

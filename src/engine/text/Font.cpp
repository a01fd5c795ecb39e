/*
 * Measures and draws characters through SDL_ttf, and caches what it finds. A `Font` measures a
 * character once, at a large size, and keeps the result in ems; it wraps the same character in a
 * `SpriteSource`, whose job renders it later at the size asked for. Faces for measuring and for
 * drawing are separate, and each is locked while in use. The caches of `Font` have no lock, so
 * calls to it must not overlap.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "core/text/Utf8.h"
#include "engine/draw/SpriteSource.h"
#include "engine/render/Sdl.h"

namespace hollyfen {
namespace {

// Indexed by `FontWeight`, so the order must match the enum: Black first, then Bold.
constexpr std::array TextFiles{"/usr/share/fonts/truetype/lato/Lato-Black.ttf",
                               "/usr/share/fonts/truetype/lato/Lato-Bold.ttf"};
constexpr const char* EmojiFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

/// Large enough for whole-pixel metrics to be as good as exact.
constexpr int MeasuringSize = 1000;
/// The units to an em of a glyph's sprite.
constexpr float SpriteEm = 64.0F;
constexpr float LargestEm = 400.0F;
/// Clear space around a glyph, in ems, so that its soft edge is not cut off.
constexpr float Margin = 0.06F;
constexpr float OutlineStep = 1.0F / 64.0F;
constexpr Vec2 EmojiSize{136.0F, 128.0F};

/// An open font file, which one thread at a time may use.
class Face {
public:
    explicit Face(const char* file, int size = MeasuringSize) {
        // SDL_ttf counts its initialisations, so each face pairs this call with the `TTF_Quit` of
        // its destructor, and the library stays up until the last face has closed.
        TTF_Init();
        _font = Sdl::Require(TTF_OpenFont(file, size), fmt::format("cannot open the font {}", file));
        TTF_SetFontHinting(_font, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        TTF_CloseFont(_font);
        TTF_Quit();
    }

    // Runs `use` on the font under the lock and returns its result by value. The mutex is not
    // recursive, so `use` must not call `With` on the same face.
    template <class Use>
    auto With(Use use) {
        const std::scoped_lock lock(_mutex);
        return use(_font);
    }

private:
    TTF_Font* _font;
    std::mutex _mutex;
};

/// Measuring has faces of its own, so that the main thread never waits for a worker's glyph.
struct Faces {
    std::array<Face, 2> measuring{Face(TextFiles[0]), Face(TextFiles[1])};
    std::array<Face, 2> drawing{Face(TextFiles[0]), Face(TextFiles[1])};
    Face measuringEmoji{EmojiFile};
    Face drawingEmoji{EmojiFile};
};

Faces& TheFaces() {
    static Faces faces;
    return faces;
}

Face& MeasuringFace(FontWeight weight) {
    return TheFaces().measuring[static_cast<std::size_t>(weight)];
}

float ToEms(int measured) {
    return static_cast<float>(measured) / MeasuringSize;
}

/// A rendered character, and the place of the pen in it.
struct Ink {
    Bitmap bitmap;
    int penX, penY;
};

// Changes the size of the font it is given, so it must get a drawing face: a measuring face has to
// stay at `MeasuringSize` for `ToEms` to be right.
Ink RenderCharacter(TTF_Font* font, char32_t character, int size) {
    TTF_SetFontSize(font, size);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // A negative left bearing puts the pen inside the bitmap: with `left` at -3 the pen is at
    // column 3, while a positive bearing leaves it at 0.
    return {Sdl::ToBitmap(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255})), std::max(-left, 0),
            std::max(TTF_FontAscent(font), top)};
}

/// The part of the ink that lies in `box`, in pixels from the pen with y up.
Bitmap Crop(const Ink& ink, const Rect& box) {
    // Rounds outwards to whole pixels and keeps the remainder in `origin`. A box from x = -3.4
    // starts at column -4, with an origin of 0.6.
    const int left = static_cast<int>(std::floor(box.min.x));
    const int top = static_cast<int>(std::ceil(box.max.y));
    Bitmap cropped(static_cast<int>(std::ceil(box.max.x)) - left, top - static_cast<int>(std::floor(box.min.y)));
    cropped.origin = {box.min.x - static_cast<float>(left), static_cast<float>(top) - box.max.y};
    cropped.extent = box.Size();
    // The ink column that falls on column 0 of the crop. It is negative where the box reaches
    // beyond the ink, and the loop bounds then leave those pixels as the new bitmap has them.
    const int shiftX = ink.penX + left;
    const int shiftY = ink.penY - top;
    for (int y = std::max(0, -shiftY); y < std::min(cropped.height, ink.bitmap.height - shiftY); ++y) {
        for (int x = std::max(0, -shiftX); x < std::min(cropped.width, ink.bitmap.width - shiftX); ++x) {
            cropped.At(x, y) = ink.bitmap.At(x + shiftX, y + shiftY);
        }
    }
    return cropped;
}

class GlyphSource final : public SpriteSource {
public:
    GlyphSource(FontWeight weight, char32_t character, const Rect& box, float outline)
        : SpriteSource(fmt::format("glyph U+{:04X}", static_cast<unsigned>(character)), box.Size() * SpriteEm),
          _face(TheFaces().drawing[static_cast<std::size_t>(weight)]),
          _character(character),
          _box(box),
          _outline(outline) {}

    RasterJob Job(float scale) const override {
        // The job holds `this`, so the source must outlive it. The em is rounded before the box is
        // scaled by it, so that box and ink agree: scale 0.52 gives 33.28, hence 33 pixels for
        // both.
        return [this, em = std::max(std::round(scale * SpriteEm), 4.0F)] {
            const Ink ink =
                _face.With([&](TTF_Font* font) { return RenderCharacter(font, _character, static_cast<int>(em)); });
            Bitmap bitmap = Crop(ink, {_box.min * em, _box.max * em});
            if (_outline > 0.0F) {
                bitmap.Dilate(_outline * em);
            }
            return bitmap;
        };
    }

    float FinestScale() const override { return LargestEm / SpriteEm; }

private:
    Face& _face;
    char32_t _character;
    Rect _box;
    float _outline;
};

class EmojiSource final : public SpriteSource {
public:
    explicit EmojiSource(std::string_view utf8) : SpriteSource(fmt::format("emoji:{}", utf8), EmojiSize), _text(utf8) {}

    RasterJob Job(float scale) const override {
        return [text = _text, scale] {
            Bitmap bitmap = Sdl::ToBitmap(TheFaces().drawingEmoji.With(
                [&](TTF_Font* font) { return TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}); }));
            // Halves the picture while the half is still at least 0.7 of the width wanted. At
            // scale 0.25 that bound is 23.8, so an extent of 136 goes to 68 and 34 and stops
            // there, as 17 would be too small.
            while (bitmap.width > 2 && bitmap.extent.x / 2.0F >= 0.7F * scale * EmojiSize.x) {
                bitmap = bitmap.Halved();
            }
            return bitmap;
        };
    }

    float FinestScale() const override { return 1.0F; }

private:
    std::string _text;
};

}  // namespace

Font& Font::Get(FontWeight weight) {
    static std::array fonts{Font(FontWeight::Black), Font(FontWeight::Bold)};
    return fonts[static_cast<std::size_t>(weight)];
}

Sprite Font::Emoji(std::string_view utf8) {
    static std::map<std::string, Sprite, std::less<>> known;
    // The empty entry goes in first, so a text without an emoji is remembered as such and not
    // looked up again.
    const auto [entry, isNew] = known.try_emplace(std::string(utf8));
    if (isNew && !utf8.empty()) {
        const char32_t first = Utf8::Decode(utf8).front();
        if (TheFaces().measuringEmoji.With([&](TTF_Font* font) { return TTF_GlyphIsProvided32(font, first) != 0; })) {
            entry->second = SpriteSource::Keep(std::make_unique<EmojiSource>(entry->first));
        }
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = _kerning.try_emplace({left, right});
    if (isNew) {
        entry->second = ToEms(MeasuringFace(_weight).With(
            [&](TTF_Font* font) { return TTF_GetFontKerningSizeGlyphs32(font, left, right); }));
    }
    return entry->second;
}

Font::Picture Font::PictureOf(char32_t character, float outline) {
    Glyph& glyph = GlyphOf(character);
    // Rounds up, but lets an excess of up to a quarter step go: 0.05 em is 3.2 steps and becomes
    // 3, while 1.3 steps become 2. An outline of 0 gives step 0.
    const int steps = static_cast<int>(std::ceil(outline / OutlineStep - 0.25F));
    const auto [entry, isNew] = glyph.pictures.try_emplace(steps);
    // A blank keeps an empty sprite, which the layout takes as nothing to draw.
    if (isNew && !glyph.box.IsEmpty()) {
        outline = static_cast<float>(steps) * OutlineStep;
        const Rect box = glyph.box.Expanded(Vec2::All(outline + Margin));
        entry->second = {SpriteSource::Keep(std::make_unique<GlyphSource>(_weight, character, box, outline)), box};
    }
    return entry->second;
}

// The reference stays good while further characters are added, since an `unordered_map` does not
// move its elements.
Font::Glyph& Font::GlyphOf(char32_t character) {
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    if (isNew) {
        entry->second = MeasuringFace(_weight).With([&](TTF_Font* font) {
            int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
            TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, &advance);
            const Rect box{{ToEms(left), ToEms(bottom)}, {ToEms(right), ToEms(top)}};
            return Glyph{TTF_GlyphIsProvided32(font, character) != 0, ToEms(advance), box, {}};
        });
    }
    return entry->second;
}

}  // namespace hollyfen

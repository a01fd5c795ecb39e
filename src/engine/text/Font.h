#pragma once

#include <map>
#include <string_view>
#include <unordered_map>

#include "core/math/Rect.h"
#include "engine/draw/Sprite.h"

namespace hollyfen {

/// Black is for titles, buttons and numbers; Bold for prose.
enum class FontWeight { Black, Bold };

/// One weight of the game's typeface. All measures are in ems, with y up from the baseline. A glyph is a sprite like
/// any other, so measuring text rasterises nothing.
class Font {
public:
    struct Picture {
        /// Empty for a blank.
        Sprite sprite;
        /// Where it goes, from the pen.
        Rect box;
    };

    static constexpr float CapHeight = 0.72F;

    /// Throws when the typeface is not installed.
    static Font& Get(FontWeight weight);

    /// The colour glyph of one emoji, which may be a joined sequence; empty when there is none.
    static Sprite Emoji(std::string_view utf8);

    bool Has(char32_t character) { return GlyphOf(character).provided; }
    float Advance(char32_t character) { return GlyphOf(character).advance; }
    float Kerning(char32_t left, char32_t right);

    /// The white shape of a character, grown by `outline` all round.
    Picture PictureOf(char32_t character, float outline = 0.0F);

private:
    struct Glyph {
        bool provided = false;
        float advance = 0.0F;
        Rect box;
        /// By outline, in steps.
        std::map<int, Picture> pictures;
    };

    explicit Font(FontWeight weight) : _weight(weight) {}

    Glyph& GlyphOf(char32_t character);

    FontWeight _weight;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, float> _kerning;
};

}  // namespace hollyfen

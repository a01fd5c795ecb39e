#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/math/Color.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Font.h"

namespace hollyfen {

/// How a stretch of text looks.
struct TextLook {
    FontWeight weight = FontWeight::Black;
    float size = 36.0F;
    /// Set by a tag; otherwise the label's colour holds.
    std::optional<Color> color;
    /// The width of every character, or 0 for each its own.
    float pitch = 0.0F;
};

/// A character, or a picture in the place of one.
struct TextPiece {
    char32_t character = 0;
    Sprite picture;
    TextLook look;
};

/// Reads the tags `<color=#RRGGBB[AA]>`, `<b>`, `<size=40>` (or `=150%`) and `<mspace=30>`, each in force up to its
/// closing tag or the end; `<br>`; and `<sprite=0>` (an index into `sprites`) or `<sprite=items/coin>`. Emoji become
/// pictures too. Anything else in angle brackets is plain text, so that no string can fail.
std::vector<TextPiece> ParseRichText(std::string_view text, const TextLook& look, std::span<const Sprite> sprites);

/// The text in capitals, but for its tags, so that colours and sprites are still found.
std::string UpperCaseRichText(std::string_view text);

}  // namespace hollyfen

#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/math/Rect.h"
#include "engine/text/RichText.h"

namespace hollyfen {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// How text is fitted into a rectangle. A side of length 0 sets no limit.
struct TextFit {
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    /// How far the text may shrink before it overflows; 1 forbids shrinking.
    float smallestScale = 1.0F;
    float lineSpacing = 1.0F;
    /// In design units at full size.
    float outline = 0.0F;
};

/// Text broken into lines and placed, ready to be drawn as sprites.
struct TextLayout {
    struct Item {
        Sprite sprite;
        Rect rect;
        /// What its outline and shadow are drawn with; empty for a picture, which has neither and keeps its colours.
        Sprite silhouette;
        Rect silhouetteRect;
        std::optional<Color> color;
    };

    static TextLayout Of(std::span<const TextPiece> pieces, const Rect& rect, const TextFit& fit);

    std::vector<Item> items;
    /// The extent of the lines, after shrinking.
    Vec2 size;
    float scale = 1.0F;
    int lineCount = 0;
};

}  // namespace hollyfen

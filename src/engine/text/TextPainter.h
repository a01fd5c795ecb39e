#pragma once

#include "engine/draw/DrawList.h"
#include "engine/text/TextLayout.h"

namespace hollyfen {

/// The colours that laid-out text is drawn in.
struct TextPainter {
    /// Of the letters without a colour tag. Its alpha fades everything else too.
    Color color;
    /// Clear for text laid out without an outline.
    Color outlineColor = Color::Clear();
    /// The shadow's offset; zero for none.
    Vec2 shadow;
    Color shadowColor = Color::Clear();

    void Draw(DrawList& list, const Affine& world, const TextLayout& layout) const;
};

}  // namespace hollyfen

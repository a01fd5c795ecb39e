#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/async/Event.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace hollyfen {

/// Shows rich text (see `ParseRichText`) in its node's rectangle. It wraps, and shrinks when that is not enough; a
/// side of length 0 sets no limit. Text is laid out only when it is drawn or measured.
class Label : public Graphic {
public:
    void Describe(Fields& fields) override;

    const std::string& Text() const { return text; }
    void SetText(std::string value);

    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    Color OutlineColor() const { return outlineColor; }
    void SetOutlineColor(Color value) { outlineColor = value; }
    /// What `<sprite=0>`, `<sprite=1>`... stand for.
    void SetSprites(std::vector<Sprite> value);

    /// The room that the text takes at full size, when wrapped at `width` if that is not 0.
    Vec2 PreferredSize(float width = 0.0F) const;
    /// The text as it is drawn.
    const TextLayout& Layout() const;

    void Draw(DrawList& list, const DrawContext& context) const override;

    /// Raised when the preferred size may have changed.
    Event<> onTextChanged;

private:
    void Invalidate();
    TextLayout LayOut(const Rect& rect, float smallestScale) const;

    std::string text;
    FontWeight font = FontWeight::Black;
    float fontSize = 40.0F;
    /// Equal to `fontSize` for text that must not shrink.
    float minFontSize = 16.0F;
    TextFit fit;
    Color outlineColor{0.114F, 0.059F, 0.2F};
    Vec2 shadow;
    Color shadowColor{0.0F, 0.0F, 0.0F, 0.4F};
    std::vector<Sprite> sprites;

    mutable std::optional<TextLayout> _layout;
    mutable Rect _layoutRect;
    /// Where the laid-out text draws, its outlines included.
    mutable Rect _ink;
};

}  // namespace hollyfen

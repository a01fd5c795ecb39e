#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/text/TextPainter.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(Label);

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text);
    fields("font", font);
    fields("fontSize", fontSize);
    fields("minFontSize", minFontSize);
    fields("align", fit.align);
    fields("verticalAlign", fit.verticalAlign);
    fields("wrap", fit.wrap);
    fields("lineSpacing", fit.lineSpacing);
    fields("outline", fit.outline);
    fields("outlineColor", outlineColor);
    fields("shadow", shadow);
    fields("shadowColor", shadowColor);
    fields("sprites", sprites);
}

void Label::SetText(std::string value) {
    if (value != text) {
        text = std::move(value);
        Invalidate();
    }
}

void Label::SetFontSize(float value) {
    fontSize = value;
    Invalidate();
}

void Label::SetSprites(std::vector<Sprite> value) {
    sprites = std::move(value);
    Invalidate();
}

Vec2 Label::PreferredSize(float width) const {
    return LayOut({{}, {width, 0.0F}}, 1.0F).size;
}

const TextLayout& Label::Layout() const {
    if (const Rect rect = GetNode().LocalRect(); !_layout || rect != _layoutRect) {
        _layout = LayOut(rect, std::clamp(minFontSize / fontSize, 0.05F, 1.0F));
        _layoutRect = rect;
    }
    return *_layout;
}

void Label::Draw(DrawList& list, const DrawContext& context) const {
    const TextPainter painter{context.tint, fit.outline > 0.0F ? outlineColor : Color::Clear(), shadow, shadowColor};
    painter.Draw(list, context.world, Layout());
}

void Label::Invalidate() {
    _layout.reset();
    onTextChanged.Raise();
}

TextLayout Label::LayOut(const Rect& rect, float smallestScale) const {
    TextFit limits = fit;
    limits.smallestScale = smallestScale;
    return TextLayout::Of(ParseRichText(text, {font, std::max(fontSize, 1.0F)}, sprites), rect, limits);
}

}  // namespace hollyfen

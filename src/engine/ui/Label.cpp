/*
 * Lays rich text out on demand and paints it. `Layout` keeps its result together with the
 * rectangle it was made for and the bounds of the ink; `Invalidate` drops it when the text, font
 * size or sprites change, and a changed rectangle replaces it at the next use. The outline colour
 * is read only when painting, so setting it needs no new layout.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/text/TextPainter.h"

namespace hollyfen {
namespace {

/// The smallest rectangle round both, whichever way round their corners are given.
Rect Including(const Rect& bounds, const Rect& rect) {
    // Takes `bounds` to be in order already; only the corners of `rect` are compared both ways.
    return {{std::min({bounds.min.x, rect.min.x, rect.max.x}), std::min({bounds.min.y, rect.min.y, rect.max.y})},
            {std::max({bounds.max.x, rect.min.x, rect.max.x}), std::max({bounds.max.y, rect.min.y, rect.max.y})}};
}

/// Where the glyphs and their outlines lie, in the label's own space.
Rect InkOf(const TextLayout& layout) {
    if (layout.items.empty()) {
        return {};
    }
    // Starts at a corner of the first item, since starting at zero would stretch the ink to the
    // origin.
    Rect ink{layout.items.front().rect.min, layout.items.front().rect.min};
    for (const TextLayout::Item& item : layout.items) {
        ink = Including(ink, item.rect);
        if (item.silhouette) {
            ink = Including(ink, item.silhouetteRect);
        }
    }
    return ink;
}

}  // namespace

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
    // An equal text keeps the layout and raises nothing, so `InputField` can set it on every
    // update.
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
    // A smallest scale of 1 forbids shrinking, and the height of 0 sets no limit. The kept layout
    // is left alone.
    return LayOut({{}, {width, 0.0F}}, 1.0F).size;
}

const TextLayout& Label::Layout() const {
    if (const Rect rect = GetNode().LocalRect(); !_layout || rect != _layoutRect) {
        // Sizes 40 and 16 let the text shrink to 0.4; a minimum above the font size gives 1.
        _layout = LayOut(rect, std::clamp(minFontSize / fontSize, 0.05F, 1.0F));
        _layoutRect = rect;
        _ink = InkOf(*_layout);
    }
    return *_layout;
}

void Label::Draw(DrawList& list, const DrawContext& context) const {
    // Must come before `_ink` is read, as it may renew it.
    const TextLayout& layout = Layout();
    if (layout.items.empty()) {
        return;
    }
    // A text wholly out of sight, such as a row far down a list, makes no glyphs only to have them dropped.
    const Vec2 shadowOffset = shadow * layout.scale;
    // Tests the ink joined with itself moved by the shadow, whose offset shrinks with the text.
    if (list.Misses(context.world, Including(_ink, {_ink.min + shadowOffset, _ink.max + shadowOffset}))) {
        return;
    }
    const TextPainter painter{context.tint, fit.outline > 0.0F ? outlineColor : Color::Clear(), shadow, shadowColor};
    painter.Draw(list, context.world, layout);
}

void Label::Invalidate() {
    // Dropped before the event, so a listener that asks for the layout gets the new one.
    _layout.reset();
    onTextChanged.Raise();
}

TextLayout Label::LayOut(const Rect& rect, float smallestScale) const {
    TextFit limits = fit;
    limits.smallestScale = smallestScale;
    return TextLayout::Of(ParseRichText(text, {font, std::max(fontSize, 1.0F)}, sprites), rect, limits);
}

}  // namespace hollyfen

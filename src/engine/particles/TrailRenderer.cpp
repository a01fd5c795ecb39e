/*
 * Drops marks at even distances along the node's path, ages them each late update, and draws each
 * as a sprite that shrinks and fades to nothing.
 */
#include "engine/particles/TrailRenderer.h"

#include "core/async/Wait.h"
#include "engine/draw/DrawList.h"

namespace hollyfen {
namespace {

constexpr float MarkSpacing = 14.0F;

}  // namespace

HOLLYFEN_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("startWidth", startWidth);
    fields("time", time);
}

void TrailRenderer::Draw(DrawList& list, const DrawContext& context) const {
    for (const Mark& mark : _marks) {
        const auto life = static_cast<float>(1.0 - mark.age / time);
        // Marks hold world positions, so the identity transform leaves them where they fell as the
        // node moves on.
        list.Quad(sprite, Affine(), Rect::Around(mark.position, Vec2::All(startWidth * life)),
                  {.color = context.tint.WithAlpha(context.tint.a * life), .additive = true});
    }
}

void TrailRenderer::OnActivated() {
    _marks.clear();
    // Without this, a node moved while inactive would streak from its old place.
    _lastMark = GetNode().WorldPosition();
}

void TrailRenderer::OnLateUpdate() {
    for (Mark& mark : _marks) {
        mark.age += DeltaTime();
    }
    std::erase_if(_marks, [this](const Mark& mark) { return mark.age >= time; });

    const Vec2 way = GetNode().WorldPosition() - _lastMark;
    const float length = way.Length();
    // Moving 30 units leaves marks at 14 and 28; the other 2 count towards the next. Under 14,
    // nothing is divided by the length, which may be zero.
    for (int count = static_cast<int>(length / MarkSpacing); count > 0; --count) {
        _lastMark += way * (MarkSpacing / length);
        _marks.push_back({_lastMark});
    }
}

}  // namespace hollyfen

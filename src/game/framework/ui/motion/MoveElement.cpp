/*
 * Moves a node between its template position, kept in _startPos, and a place outside.
 */
#include "game/framework/ui/motion/MoveElement.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(MoveElement);

void MoveElement::Describe(Fields& fields) {
    fields("offset", offset);
    fields("duration", duration);
    fields("startPosRemains", startPosRemains);
    fields("overrideEnd", overrideEnd);
    fields("endOffset", endOffset);
}

Sequence MoveElement::Appear() const {
    // Jumps outside first, even if the node has waited in its place.
    GetNode().SetPosition(_startPos + offset);
    return Sequence(*this).Append(Tween::Move(*this, _startPos, duration).SetEase(Ease::OutQuad));
}

Sequence MoveElement::Disappear() const {
    // From (100, 0) with offset (0, -50) it leaves to (100, -50); endOffset is used as it stands,
    // without adding _startPos.
    const Vec2 end = overrideEnd ? endOffset : _startPos + offset;
    return Sequence(*this).Append(Tween::Move(*this, end, duration).SetEase(Ease::InQuad));
}

void MoveElement::OnCreated() {
    // Must be read before the node is moved out below.
    _startPos = GetNode().Position();
    if (!startPosRemains) {
        GetNode().SetPosition(_startPos + offset);
    }
}

}  // namespace hollyfen

/*
 * Brings a card out of a chest: MoveAnim flies it to its place with its back showing, then Rotate
 * turns it over by narrowing it to nothing, swapping the back for the face and widening it again.
 */
#include "game/collection/ui/CardAnimation.h"

#include <utility>

#include "engine/tween/Sequence.h"
#include "game/collection/ui/ChestWindow.h"
#include "game/framework/ui/PopScale.h"

namespace hollyfen {
namespace {

constexpr Seconds FlyTime = 0.4s;

}  // namespace

HOLLYFEN_COMPONENT(CardAnimation);

void CardAnimation::Describe(Fields& fields) {
    fields("rotateTime", rotateTime);
    fields("backSprite", backSprite);
    fields("starRoot", starRoot);
    fields("mainImage", mainImage);
}

Tween CardAnimation::MoveAnim(Vec2 start, Vec2 end, Action rotateCallback) const {
    // Done at the call, before the sequence plays, so the flight never starts with the face
    // showing.
    SetBack(true);
    return Sequence(*this)
        .Append(FlyOutOfChest(GetNode(), start, end, FlyTime))
        .Append(Rotate(std::move(rotateCallback)))
        .SetEase(Ease::InOutQuad);
}

Tween CardAnimation::Rotate(Action callback) const {
    const Seconds half = rotateTime / 2;
    return Sequence(*this)
        .Append(Tween::Scale(*this, Vec2{0.0F, OutOfChestScale}, half))
        .AppendCallback([this, callback = std::move(callback)] {
            // Swapped at zero width, where the change cannot be seen; the callback comes after and
            // finds the face already on.
            SetBack(false);
            RunIfSet(callback);
        })
        .Append(PopScale(*this, OutOfChestScale, half, half))
        .SetEase(Ease::InOutQuad);
}

void CardAnimation::SetBack(bool isEnabled) const {
    backSprite->SetActive(isEnabled);
    starRoot->SetActive(!isEnabled);
    mainImage->SetActive(!isEnabled);
}

}  // namespace hollyfen

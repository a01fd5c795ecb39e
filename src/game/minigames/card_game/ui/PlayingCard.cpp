/*
 * Shows one card by running tweens on its own node. `_rotated` changes as soon as a turn begins,
 * while `_blocker` waits for the face to appear halfway through it. The position and rotation
 * found at creation are the home that each lift, swing and reset works from.
 */
#include "game/minigames/card_game/ui/PlayingCard.h"

#include <string>

#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/CardGameRewardConfig.h"
#include "game/framework/ui/PopScale.h"
#include "game/framework/utilities/ListExtensions.h"

namespace hollyfen {
namespace {

constexpr Seconds MoveTime = 0.3s;
constexpr Seconds SettleTime = 0.2s;
constexpr Seconds SwingTime = 1s;
constexpr float SwingDegrees = 10.0F;
constexpr float AppearPeak = 1.3F;
constexpr float PickedScale = 1.2F;
constexpr float PickLift = 50.0F;

}  // namespace

HOLLYFEN_COMPONENT(PlayingCard);

void PlayingCard::Describe(Fields& fields) {
    fields("background", background);
    fields("cardFrontBg", cardFrontBg);
    fields("loseBg", loseBg);
    fields("backSprites", backSprites);
    fields("rewardAmount", rewardAmount);
    fields("energyRewardSprite", energyRewardSprite);
    fields("moneyRewardSprite", moneyRewardSprite);
    fields("activityRewardSprite", activityRewardSprite);
    fields("chestRewardSprite", chestRewardSprite);
    fields("chestSprites", chestSprites);
}

void PlayingCard::OnCreated() {
    // Read before the reset below, which already puts the card back to these values.
    _startPos = GetNode().Position();
    _startRot = GetNode().Rotation();
    GetNode().Require<Button>().onClick.Add(*this, [this] {
        // A card that shows the lose face stays silent even while the table accepts clicks.
        if (_interactable && !_blocker) {
            onCardClicked.Raise();
        }
    });
    Reset();
}

void PlayingCard::Initialize(int girlId) {
    _girlId = girlId;
    Reset();
}

void PlayingCard::Reset() {
    energyRewardSprite->SetActive(false);
    moneyRewardSprite->SetActive(false);
    activityRewardSprite->SetActive(false);
    chestRewardSprite->SetActive(false);
    rewardAmount->SetText({});
    background->SetSprite(CardBack());
    _blocker = false;
    _rotated = false;
    ResetPosition(false);
    // Has to follow `ResetPosition`, which sets the scale to 1.
    GetNode().SetScale(0.0F);
}

Tween PlayingCard::Appear() const {
    return PopScale(*this, AppearPeak, MoveTime, SettleTime);
}

Tween PlayingCard::Disappear() const {
    return Tween::Scale(*this, 0.0F, MoveTime);
}

void PlayingCard::SelectAnimation() const {
    GetNode().BringToFront();
    // Measured from home, not from where the card is now, so repeated calls do not add up. With a
    // home y of 200, the picked card goes to 250 and the others to 150.
    Tween::MoveY(*this, _startPos.y + PickLift, MoveTime);
    Tween::Scale(*this, PickedScale, MoveTime);
}

void PlayingCard::DeselectAnimation() const {
    Tween::MoveY(*this, _startPos.y - PickLift, MoveTime);
}

void PlayingCard::StartIdleRotation(bool revert) {
    // Both have to end: the routine that would begin the next swing, and the swing in progress.
    _idleRotation.Cancel();
    _swing.Kill();
    _idleRotation = Wobble(revert ? -SwingDegrees : SwingDegrees);
}

Task<> PlayingCard::Wobble(float swing) {
    // The first swing covers half the arc, so it gets half the time. From a rest angle of 0 the
    // card reaches 10 degrees in 0.5s, then goes to -10 and back to 10 in 1s each. The loop has no
    // exit of its own and ends only by cancelling.
    for (Seconds time = SwingTime / 2;; time = SwingTime, swing = -swing) {
        _swing = Tween::Rotate(*this, _startRot + swing, time).SetEase(Ease::InOutSine);
        co_await _swing;
    }
}

void PlayingCard::StopIdleRotation() const {
    _idleRotation.Cancel();
    _swing.Kill();
    Tween::Rotate(*this, _startRot, SettleTime);
}

Tween PlayingCard::Rotate(const CardGameRewardConfig& reward) {
    // Set at the start, so a card that is still turning already counts as turned when the table
    // deals out the rest.
    _rotated = true;
    // The width shrinks to nothing, the face is swapped while the card cannot be seen, and the
    // card grows back, 0.6s in all. The callback owns a copy of the reward because it runs 0.3s
    // after this call returns.
    return Sequence(GetNode())
        .Append(Tween::ScaleX(*this, 0.0F, MoveTime))
        .AppendCallback([this, face = reward.Copy()] { ShowFace(*face); })
        .Append(Tween::Scale(*this, 1.0F, MoveTime));
}

void PlayingCard::ShowFace(const CardGameRewardConfig& reward) {
    _blocker = reward.Is<CardGameLoseRewardConfig>();
    background->SetSprite(_blocker ? loseBg : cardFrontBg);
    // An amount of 5 shows as "5"; an amount of 0, or any amount on a lose card, shows nothing.
    rewardAmount->SetText(reward.amount > 0 && !_blocker ? std::to_string(reward.amount) : "");
    energyRewardSprite->SetActive(reward.Is<CardGameEnergyRewardConfig>());
    moneyRewardSprite->SetActive(reward.Is<CardGameMoneyRewardConfig>());
    activityRewardSprite->SetActive(reward.Is<CardGameActivationRewardConfig>());

    const auto* chest = reward.As<CardGameChestRewardConfig>();
    chestRewardSprite->SetActive(chest != nullptr);
    // The chest's id is the index into the pictures. When none is found, the image keeps the one
    // it has.
    if (const Sprite* picture = chest != nullptr ? FindAt(chestSprites, chest->chestId) : nullptr) {
        chestRewardSprite->SetSprite(*picture);
    }
}

void PlayingCard::ResetPosition(bool animated) const {
    // The glide restores place and scale only, and leaves rotation and any wobble alone.
    if (animated) {
        Tween::Move(*this, _startPos, MoveTime);
        Tween::Scale(*this, 1.0F, MoveTime);
        return;
    }
    // Motion has to end first, or a running tween would overwrite the values set below.
    _idleRotation.Cancel();
    Tween::KillAll(GetNode());
    GetNode().SetPosition(_startPos);
    GetNode().SetRotation(_startRot);
    GetNode().SetScale(1.0F);
}

}  // namespace hollyfen

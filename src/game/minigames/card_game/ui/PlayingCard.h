#pragma once

#include <vector>

#include "core/async/Event.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace hollyfen {

class Image;
class Label;
struct CardGameRewardConfig;

/// One of the four cards on the card game's table.
class PlayingCard final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Takes the back of that opponent's deck.
    void Initialize(int girlId);
    /// Face down, still, in its place and too small to see.
    void Reset();

    Tween Appear() const;
    Tween Disappear() const;
    void SelectAnimation() const;
    void DeselectAnimation() const;
    /// Wobbles until it is stopped or reset; `revert` swings the other way first.
    void StartIdleRotation(bool revert);
    void StopIdleRotation() const;
    /// Turns the card over.
    Tween Rotate(const CardGameRewardConfig& reward);
    void ResetPosition(bool animated) const;

    bool IsRotated() const { return _rotated; }
    void SetInteractable(bool value) { _interactable = value; }
    Sprite CardBack() const { return backSprites.at(_girlId); }

    Event<> onCardClicked;

private:
    void OnCreated() override;

    Task<> Wobble(float swing);
    void ShowFace(const CardGameRewardConfig& reward);

    Ref<Image> background;
    Sprite cardFrontBg;
    Sprite loseBg;
    std::vector<Sprite> backSprites;
    Ref<Label> rewardAmount;
    Ref<Node> energyRewardSprite;
    Ref<Node> moneyRewardSprite;
    Ref<Node> activityRewardSprite;
    Ref<Image> chestRewardSprite;
    /// By the chest's id on the card.
    std::vector<Sprite> chestSprites;

    int _girlId = 0;
    bool _rotated = false;
    bool _interactable = false;
    bool _blocker = false;
    Vec2 _startPos;
    float _startRot = 0.0F;
    Task<> _idleRotation;
    Tween _swing;
};

}  // namespace hollyfen

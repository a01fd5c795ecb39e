#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/tween/Sequence.h"
#include "game/common/ui/SlotAnimation.h"

namespace hollyfen {

class Image;
class Label;

/// The full-screen show of a big wheel win: the amount counts up under a headline, then everything shrinks away. A
/// tap after the count ends it early.
class BonusSlotBigWinAnimation final : public SlotAnimation {
public:
    void Describe(Fields& fields) override;

protected:
    Task<> Animate(Parameters parameters, Action addRewardCallback) override;
    void OnBackgroundClicked() override;

private:
    Sequence ShowTexts() const;
    Task<> Hide();

    Seconds moneyScaleDuration = 1.5s;
    /// The end scale of the headline and of the amount.
    float scaleDuration = 1.0F;
    Seconds scaleDownDuration = 0.3s;
    Ref<Node> bigWinLabel;
    Ref<Label> winAmountText;
    Ref<Node> moneyParticles;
    Ref<Image> greenFader;
    Ref<Image> bigWinTextFader;
    Ref<Image> moneyFader;
    Ref<Node> rays;
    AudioClip rewardAudio;

    Tween _sequence;
    bool _startHiding = false;
    bool _startDelay = false;
    bool _skip = false;
};

}  // namespace hollyfen

#pragma once

#include <string>

#include "core/async/Task.h"
#include "core/math/BigInteger.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Button;
class Label;

/// The end of a raid: the bet's badge flies into the total and multiplies it.
class RaidWinPanel final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Calls `credit` as the total turns into the payout, and ends when the player presses OK.
    Task<> Show(BigInteger total, int multiplier, BigInteger payout, Action credit);
    /// The total alone, without the bet's badge; `report` is called as it shows. Ends when the player presses OK.
    Task<> ShowLoot(BigInteger total, Action report);

private:
    void OnCreated() override;
    void ShowTotal(const BigInteger& total) const;
    void FadeIn();

    Ref<Label> multiplierText;
    Ref<Label> totalWinText;
    std::string totalWinAlias;
    std::string totalWinStyleModifier;
    Ref<Node> multiplierParent;
    Ref<Node> multiplierAnimationEndPosition;
    Ref<Button> okButton;
    AudioClip payoutAudio;
    Vec2 _multiplierPos;
};

}  // namespace hollyfen

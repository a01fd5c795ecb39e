#pragma once

#include <string>

#include "core/async/Task.h"
#include "core/math/BigInteger.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Label;

/// The end of a raid: the bet's badge flies into the total and multiplies it.
class RaidWinPanel final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Calls `credit` as the total turns into the payout, and ends when the badge has settled.
    Task<> Show(BigInteger total, int multiplier, BigInteger payout, Action credit);
    /// The total alone, without the bet's badge.
    void ShowLoot(const BigInteger& total);

private:
    void OnCreated() override;
    void ShowTotal(const BigInteger& total) const;
    void FadeIn();

    Ref<Label> winPanelMultiplierText;
    Ref<Label> winPanelTotalWinText;
    /// Translation key of the total's text, which takes the number in its style.
    std::string winPanelTotalWinAlias;
    /// What the number is wrapped in.
    std::string winPanelTotalWinStyleModifier;
    /// The bet's badge.
    Ref<Node> winPanelMultiplierParent;
    Ref<Node> winPanelMultiplierAnimationEndPosition;
    AudioClip payoutAudio;
    Vec2 _winPanelMultiplierPos;
};

}  // namespace hollyfen

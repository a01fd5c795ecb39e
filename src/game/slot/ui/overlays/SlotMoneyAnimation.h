#pragma once

#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "game/common/SlotAnimationManager.h"
#include "game/common/ui/SlotAnimation.h"

namespace hollyfen {

class Label;
class RewardFlight;
class VipPointsLine;
class WalletViewItem;

/// The coin overlay: presents an amount, waits for a tap, and has the caller credit the coins while they fly.
class SlotMoneyAnimation : public SlotAnimation {
public:
    /// How long a counter takes over the coins of an overlay.
    static constexpr Seconds CreditCountTime = 2.3s;

    void Describe(Fields& fields) override;

    /// Where the coins fly instead of the first active "money_fly_target". Null changes nothing.
    void SetFlyTarget(Node* target);

protected:
    Task<> Animate(Parameters parameters, Action addRewardCallback) override;
    /// What the tap starts.
    virtual Task<> PlaySecondAnimation(Action credit);
    /// Stands in for the whole show when the overlay is not on screen.
    virtual void CreditUnseen(const Action& addRewardCallback) { RunIfSet(addRewardCallback); }

    const Parameters& Shown() const { return _shown; }

private:
    void OnDestroyed() override;
    Task<> Present();
    Tween HideTexts() const;
    Task<> CreditDuringFlight(Action credit);
    const Node* FlyTarget() const;
    /// Shows or hides whatever is tagged to keep out of an overlay's way.
    void HideByTag(bool shown) const;

    std::string congratulationsKey = "Headline/Congrats";
    Ref<Node> header;
    Ref<Label> title;
    Ref<Node> moneyPack;
    Ref<Label> moneyAmount;
    Ref<Node> tapToContinue;
    OptionalRef<VipPointsLine> vipPoints;
    Ref<RewardFlight> flight;
    OptionalRef<Node> flyTarget;
    OptionalRef<WalletViewItem> walletView;
    /// Milliseconds from the tap to the credit.
    int adDelay = 500;
    bool doNotHide = false;
    /// The tap credits and closes, and nothing flies.
    bool skipFly = false;
    /// What a display-only run keeps out of the counters, for an overlay dressed as another currency.
    TavelCurrencyType currency = TavelCurrencyType::Money;
    AudioClip rewardAudio;

    Parameters _shown;
    std::optional<AmountInFlight> _inFlight;
};

}  // namespace hollyfen

/*
 * Runs the coin overlay from pop-in to fade-out. Animate keeps the parameters, hides the tagged
 * nodes, awaits Present and the tap, then hands PlaySecondAnimation a callback that ends the
 * display-only hold and runs the caller's credit. That second part starts the credit beside the
 * coin flight and fades the background once both are done. The tagged nodes come back at the end
 * of Animate, or in OnDestroyed if the overlay goes while still active.
 */
#include "game/slot/ui/overlays/SlotMoneyAnimation.h"

#include <utility>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "engine/ui/Label.h"
#include "game/common/ui/RewardFlight.h"
#include "game/common/ui/WalletViewItem.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/PopScale.h"
#include "game/framework/ui/SmartTagManager.h"
#include "game/slot/ui/overlays/VipPointsLine.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr std::string_view FlyTargetTag = "money_fly_target";
constexpr std::string_view HideOnPopupTag = "hide_on_popup";
constexpr Seconds DimTime = 0.5s;
constexpr Seconds UndimTime = 0.3s;
constexpr Seconds GrowTime = 0.2s;
constexpr Seconds SettleTime = 0.1s;

}  // namespace

HOLLYFEN_COMPONENT(SlotMoneyAnimation);

void SlotMoneyAnimation::Describe(Fields& fields) {
    SlotAnimation::Describe(fields);
    fields("congratulationsKey", congratulationsKey);
    fields("header", header);
    fields("title", title);
    fields("moneyPack", moneyPack);
    fields("moneyAmount", moneyAmount);
    fields("tapToContinue", tapToContinue);
    fields("vipPoints", vipPoints);
    fields("flight", flight);
    fields("flyTarget", flyTarget);
    fields("walletView", walletView);
    fields("adDelay", adDelay);
    fields("doNotHide", doNotHide);
    fields("skipFly", skipFly);
    fields("currency", currency);
    fields("rewardAudio", rewardAudio);
}

void SlotMoneyAnimation::SetFlyTarget(Node* target) {
    if (target != nullptr) {
        flyTarget = target;
    }
}

// Covers an overlay destroyed in mid-show, when Animate can no longer bring the tagged nodes back.
void SlotMoneyAnimation::OnDestroyed() {
    if (GetNode().IsActive()) {
        HideByTag(true);
    }
    SlotAnimation::OnDestroyed();
}

Task<> SlotMoneyAnimation::Animate(Parameters parameters, Action addRewardCallback) {
    _shown = std::move(parameters);
    SetActive(true);
    if (!GetNode().IsActiveInScene()) {
        // Nobody could tap it, and the caller must still get its coins and its turn back.
        CreditUnseen(addRewardCallback);
        co_return;
    }
    // The caller has credited the wallet already, so the amount is held out of the counters until
    // the credit callback resets _inFlight.
    if (_shown.displayOnly) {
        _inFlight.emplace(currency, _shown.amount);
    }
    HideByTag(false);
    co_await Present();
    co_await WaitForTap();
    co_await PlaySecondAnimation([this, addRewardCallback] {
        _inFlight.reset();
        RunIfSet(addRewardCallback);
    });
    HideByTag(true);
}

Task<> SlotMoneyAnimation::Present() {
    title->SetText(Translate(_shown.titleKey.empty() ? congratulationsKey : _shown.titleKey));
    moneyAmount->SetText(GetLocalizedString(_shown.amount));
    moneyPack->SetActive(true);
    for (Node* part : {&*header, &*moneyPack, &moneyAmount->GetNode(), &*tapToContinue}) {
        part->SetScale(0.0F);
    }
    AudioCommands::Play(rewardAudio);

    const Sequence steps(*this);
    // The money pack is inserted at 0.5s + 0.2s = 0.7s, when the header has grown to its peak and
    // begins to settle, so the two pops overlap.
    steps.Append(Show(DimTime))
        .Append(PopScale(*header, PopPeak, GrowTime, SettleTime))
        .Insert(DimTime + GrowTime, PopScale(*moneyPack, PopPeak, GrowTime, SettleTime))
        .Append(PopScale(*moneyAmount, PopPeak, GrowTime, SettleTime))
        .AppendInterval(0.1s);
    // A false answer leaves the line hidden and adds no step, so the tap prompt follows without a
    // gap.
    if (vipPoints && vipPoints->Prepare(_shown.vipPoints)) {
        steps.Append(PopScale(*vipPoints, PopPeak, 0.3s, 0.2s));
    }
    return steps.Append(PopScale(*tapToContinue, PopPeak, GrowTime, SettleTime)).Ended();
}

Task<> SlotMoneyAnimation::PlaySecondAnimation(Action credit) {
    // Runs beside the flight, not before it: 0.2s + 0.4s + 0.2s, and 0.2s more with the VIP line.
    // The kill below ends whatever is left.
    const Tween hiding = HideTexts();
    if (skipFly) {
        credit();
    } else {
        // Started before the flight and awaited after it, so the delay counts from the tap and the
        // fade waits for both.
        const Task<> crediting = CreditDuringFlight(std::move(credit));
        co_await flight->FlyCoins(*moneyPack, FlyTarget());
        co_await crediting;
    }
    co_await FadeBackground(UndimTime);
    hiding.Kill();
}

Tween SlotMoneyAnimation::HideTexts() const {
    const Sequence steps(*this);
    steps.Append(Tween::Scale(*header, 0.0F, 0.2s)).Append(Tween::Scale(*moneyAmount, 0.0F, 0.4s));
    if (vipPoints) {
        steps.Append(Tween::Scale(*vipPoints, 0.0F, 0.2s));
    }
    return steps.Append(Tween::Scale(*tapToContinue, 0.0F, 0.2s));
}

Task<> SlotMoneyAnimation::CreditDuringFlight(Action credit) {
    co_await DelayRealTime(std::chrono::milliseconds(adDelay));
    if (walletView) {
        walletView->CountAs({true, CreditCountTime}, credit);
    } else {
        Log::Warning("[SlotMoneyAnimation][PlaySecondAnimation]walletView is null");
        credit();
    }
}

// A target set in the data or by SetFlyTarget wins over the tag; with neither, the result is null.
const Node* SlotMoneyAnimation::FlyTarget() const {
    if (flyTarget) {
        return flyTarget.Get();
    }
    const auto tagged = AllTagged(FlyTargetTag);
    const auto active = std::ranges::find_if(tagged, &Node::IsActiveInScene);
    return active != tagged.end() ? *active : nullptr;
}

void SlotMoneyAnimation::HideByTag(bool shown) const {
    if (!doNotHide) {
        for (Node* node : AllTagged(HideOnPopupTag)) {
            node->SetActive(shown);
        }
    }
}

}  // namespace hollyfen

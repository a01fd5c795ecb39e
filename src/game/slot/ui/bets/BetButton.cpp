/*
 * Keeps the chosen bet within the tier that the energy opens, and announces a newly opened tier.
 * Wallet updates and clicks both go through `Bets`, which refreshes the tier before giving the
 * list. The announcement is a task that waits for a free screen, and signals keep the flags it
 * looks at current.
 */
#include "game/slot/ui/bets/BetButton.h"

#include "core/async/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SecretRoomSignals.h"
#include "game/common/SlotAnimationManager.h"
#include "game/common/SlotSignals.h"
#include "game/common/TavelWallet.h"
#include "game/framework/Signals.h"
#include "game/framework/utilities/ListExtensions.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/slot/BetTiers.h"
#include "game/slot/SlotWindows.h"
#include "platform/translation/LocalizedText.h"

namespace hollyfen {
namespace {

constexpr Seconds NewTierDelay = 1s;

}  // namespace

HOLLYFEN_COMPONENT(BetButton);

void BetButton::Describe(Fields& fields) {
    fields("button", button);
    fields("image", image);
    fields("text", text);
    fields("betTextTemplate", betTextTemplate);
    fields("superBetBanner", superBetBanner);
}

void BetButton::OnCreated() {
    Signals::Subscribe<TavelWalletUpdate>(*this, &BetButton::OnWalletUpdated);
    Signals::Subscribe<SlotMachineStateSignal>(*this, [this](const SlotMachineStateSignal& signal) {
        // An idle machine does not enable a button that `SetDisabled` has turned off.
        button->SetInteractable(_interactable && signal.currentState == SlotMachineState::Idle);
    });
    Signals::Subscribe<ShowSecretRoomSignal>(*this, [this] { _secretRoom = true; });
    Signals::Subscribe<HideSecretRoomSignal>(*this, [this] { _secretRoom = false; });
    button->onClick.Add(*this, &BetButton::OnButtonClicked);
    superBetBanner->onClick.Add(*this, &BetButton::OnBetBannerClick);
    SetBet(Bets().front());
}

void BetButton::SetDisabled(bool isDisabled) {
    _interactable = !isDisabled;
    button->SetInteractable(_interactable);
    image->SetGrey(isDisabled);
}

// More than a getter: a call may cancel a waiting announcement, start a new one or switch the
// banner.
std::span<const int> BetButton::Bets() {
    const BigInteger energy = _wallet->GetCurrency(TavelCurrencyType::Energy);
    if (energy.IsZero()) {
        // There is no super bet left to announce.
        _show.Cancel();
    }
    const BetTiers::KeptTier kept = BetTiers::KeepOpenTier(energy);
    if (kept.rose) {
        // The banner is left alone here, because `ShowSuperBet` turns it on together with the
        // window.
        OpenSuperBetWindow(NewTierDelay);
    } else {
        superBetBanner->SetActive(kept.tier != 0);
    }
    return BetTiers::BetsOf(kept.tier);
}

void BetButton::SetBet(int bet) {
    _currentBet = bet;
    text->SetKey(betTextTemplate, bet);
}

void BetButton::OnWalletUpdated(const TavelWalletUpdate& update) {
    if (update.currencyType != TavelCurrencyType::Energy) {
        return;
    }
    // A bet still on offer is kept when the energy changes; one that has dropped out gives way to
    // the last of the new list.
    if (const auto bets = Bets(); !Includes(bets, _currentBet)) {
        SetBet(bets.back());
    }
}

void BetButton::OnButtonClicked() {
    if (!blocker) {
        SetBet(BetTiers::NextBet(Bets(), _currentBet));
    }
}

void BetButton::OpenSuperBetWindow(Seconds delay) {
    // Cancelled first, so that two waiting tasks cannot each open the window.
    _show.Cancel();
    _show = ShowSuperBet(delay);
}

Task<> BetButton::ShowSuperBet(Seconds delay) {
    co_await Delay(delay);
    // A banner click passes no delay but still waits here.
    co_await WaitUntil([this] { return IsScreenFree(); });
    superBetBanner->SetActive(true);
    // The tier is read after the wait, so the window names the top bet of the tier open now, not
    // of the one open at the request.
    GetManager<IWindowManager>().Open(WindowsList::SuperBetIsOnWindow, {BetTiers::BetsOf(BetTiers::OpenTier()).back()});
}

bool BetButton::IsScreenFree() const {
    // An inactive node also holds the announcement back until it is shown again.
    return GetNode().IsActiveInScene() && !GetManager<IWindowManager>().IsOpenAnyWindow() && !_secretRoom &&
           !GetManager<SlotAnimationManager>().AnyAnimationActive() && !IsTutorialShowing();
}

}  // namespace hollyfen

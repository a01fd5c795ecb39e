/*
 * Shows one temporary pack's rewards and remaining time, and once its purchase completes, grants
 * the pack and plays the rewards one after another. `Init` keeps a copy of the pack's info, and
 * the countdown, the grant and the animations all work from it. `_purchasing` ties the steps
 * together: while it is set, a request to close the window is ignored. The grant comes before the
 * first animation, so the animations are display only.
 */
#include "game/shop/ui/AchievementPackWindow.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/ShopSignals.h"
#include "game/common/ui/Countdown.h"
#include "game/common/ui/InAppPurchaseButton.h"
#include "game/common/ui/SlotAnimation.h"
#include "game/shop/TempPacksManager.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

bool IsCurrency(const TempPackReward& reward, TavelCurrencyType type) {
    const auto* currency = dynamic_cast<const TempPackCurrencyReward*>(&reward);
    return currency != nullptr && currency->currencyType == type;
}

// Works on its own copy, so the pack keeps its order. The first energy reward trades places with
// the front one and the rest stay put: money, chest, energy becomes energy, chest, money. Without
// energy nothing moves.
TempPackRewards EnergyFirst(TempPackRewards rewards) {
    const auto energy = std::ranges::find_if(
        rewards, [](const auto& reward) { return IsCurrency(*reward, TavelCurrencyType::Energy); });
    if (energy != rewards.end()) {
        std::iter_swap(rewards.begin(), energy);
    }
    return rewards;
}

}  // namespace

HOLLYFEN_COMPONENT(AchievementPackWindow);

void AchievementPackWindow::Describe(Fields& fields) {
    AnimatedWindow::Describe(fields);
    fields("buyButton", buyButton);
    fields("timer", timer);
    fields("energyAmount", energyAmount);
    fields("moneyAmount", moneyAmount);
    fields("chestsAmount", chestsAmount);
    fields("moneyAnimation", moneyAnimation);
    fields("energyAnimation", energyAnimation);
    fields("windowContent", windowContent);
}

void AchievementPackWindow::Init(IWindowManager& windows, const WindowArgs& args) {
    AnimatedWindow::Init(windows, args);
    const auto* pack = args.TryGet<TempPackInfo>(0);
    // Without a pack no handler is attached and no countdown starts, so the code that dereferences
    // `_packInfo` is not reached.
    if (pack == nullptr) {
        return;
    }
    _packInfo = *pack;
    buyButton->Init(pack->purchaseId);
    buyButton->GetButton().onClick.Add(*this, [this] { _purchasing = true; });
    buyButton->onPurchaseFailed.Add(*this, [this] { _purchasing = false; });
    buyButton->onPurchaseComplete.Add(*this, &AchievementPackWindow::OnPurchaseCompleted);
    for (const auto& reward : pack->rewards) {
        ShowAmount(*reward);
    }
    ShowTimeLeft();
}

// Chests show a plain number and currencies go through `FormatGain`. A currency other than money
// and energy leaves the labels untouched.
void AchievementPackWindow::ShowAmount(const TempPackReward& reward) const {
    if (dynamic_cast<const TempPackChestReward*>(&reward) != nullptr) {
        chestsAmount->SetText(std::to_string(reward.amount));
    } else if (IsCurrency(reward, TavelCurrencyType::Money)) {
        moneyAmount->SetText(FormatGain(reward.amount));
    } else if (IsCurrency(reward, TavelCurrencyType::Energy)) {
        energyAmount->SetText(FormatGain(reward.amount));
    }
}

void AchievementPackWindow::ShowTimeLeft() {
    // The pack counts its own time down, and the window goes with it.
    Countdown::On(*timer).Follow(
        [this] {
            // A pack that the manager no longer reports counts as having no time left.
            const auto running = _packs->GetPackInfo(_packInfo->packId);
            return running ? TimeSpan(running->timeLeft) : TimeSpan::Zero();
        },
        [this] { Close(); });
}

void AchievementPackWindow::OnCloseRequested() {
    if (!_purchasing) {
        AnimatedWindow::OnCloseRequested();
    }
}

Task<> AchievementPackWindow::OnPurchaseCompleted() {
    // Set again here, so that closing stays blocked during the animations whatever state the flag
    // was in when the purchase completed.
    _purchasing = true;
    // What was paid for is granted even if the pack ran out while the store was busy.
    const std::vector<Action> chestShows = _packs->GrantPaidPackShowingChestsLater(*_packInfo);
    // Hides the content but keeps the window open, since this coroutine goes on using its members.
    windowContent->SetActive(false);
    // The reordered list lives in the coroutine's frame for the whole loop, so it survives each
    // wait.
    for (const auto& reward : EnergyFirst(_packInfo->rewards)) {
        co_await PlayReward(reward);
    }
    // The chests wait until the currency animations are over. These actions are started without
    // being awaited, and the window closes straight after.
    for (const Action& showChests : chestShows) {
        showChests();
    }
    _purchasing = false;
    Close();
}

// Holds the reward by shared pointer, so it stays alive while the animation is awaited.
Task<> AchievementPackWindow::PlayReward(std::shared_ptr<TempPackReward> reward) {
    const SlotAnimation::Parameters shown{.amount = reward->amount, .displayOnly = true};
    if (IsCurrency(*reward, TavelCurrencyType::Energy)) {
        co_await energyAnimation->Play(shown);
    } else if (IsCurrency(*reward, TavelCurrencyType::Money)) {
        co_await moneyAnimation->Play(shown);
    } else if (std::dynamic_pointer_cast<TempPackCurrencyReward>(reward)) {
        Log::Info("[AchievementPackWindow] Unknown currency type");
    } else {
        // A chest reward ends up here and is only logged, because `OnPurchaseCompleted` shows
        // chests through the actions that the grant returned.
        Log::Info("[AchievementPackWindow] Unknown pack type");
    }
}

}  // namespace hollyfen

#include "game/shop/ui/packs/PayerPackWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/PlayerProgress.h"
#include "game/common/ShopSignals.h"
#include "game/common/SlotAnimationManager.h"
#include "game/common/ui/Countdown.h"
#include "game/common/ui/InAppPurchaseButton.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/format/FormatExtensions.h"
#include "game/shop/TempPacksManager.h"

namespace hollyfen {
namespace {

/// The prizes fly one straight after another, on ways that bend halfway towards their counters.
constexpr PrizeFlight::Pace Flight{.afterLast = 0.5s, .bend = 0.5F};

const TempPackCurrencyReward* AsCurrency(const TempPackReward& reward, TavelCurrencyType type) {
    const auto* currency = dynamic_cast<const TempPackCurrencyReward*>(&reward);
    return currency != nullptr && currency->currencyType == type ? currency : nullptr;
}

BigInteger AmountOf(const TempPackInfo& pack, TavelCurrencyType type) {
    BigInteger amount;
    for (const auto& reward : pack.rewards) {
        if (AsCurrency(*reward, type) != nullptr) {
            amount += reward->amount;
        }
    }
    return amount;
}

}  // namespace

HOLLYFEN_COMPONENT(PayerPackWindow);

void PayerPackWindow::Describe(Fields& fields) {
    AnimatedWindow::Describe(fields);
    fields("buyButton", buyButton);
    fields("timer", timer);
    fields("timerText", timerText);
    fields("energyAmount", energyAmount);
    fields("moneyAmount", moneyAmount);
    fields("chestReward", chestReward);
    prize.Describe(fields);
}

void PayerPackWindow::Init(IWindowManager& windows, const WindowArgs& args) {
    AnimatedWindow::Init(windows, args);
    const GameManagerReference<CollectionProgress> collection;
    chestReward->SetActive(collection && collection->AnySetUnlocked());
    const auto* pack = args.TryGet<TempPackInfo>(0);
    if (pack == nullptr) {
        return;
    }
    _packInfo = *pack;
    buyButton->Init(pack->purchaseId);
    buyButton->GetButton().onClick.Add(*this, [this] { _blocked = true; });
    buyButton->onPurchaseFailed.Add(*this, [this] {
        _blocked = false;
        buyButton->GetButton().SetInteractable(!_expired);
    });
    buyButton->onPurchaseComplete.Add(*this, &PayerPackWindow::OnPurchaseCompleted);
    for (const auto& reward : pack->rewards) {
        ShowAmount(*reward);
    }
    // The pack counts its own time, which may be more than a day, so the window only shows it.
    Countdown& countdown = Countdown::On(*timer);
    countdown.SetPattern(TotalHoursCountdownPattern);
    countdown.Follow(
        [this] {
            const auto running = _packs->GetPackInfo(_packInfo->packId);
            return running ? TimeSpan(running->timeLeft) : TimeSpan::Zero();
        },
        [this] { OnExpired(); });
}

void PayerPackWindow::ShowAmount(const TempPackReward& reward) const {
    if (AsCurrency(reward, TavelCurrencyType::Money) != nullptr) {
        moneyAmount->SetText(FormatThousands(reward.amount));
    } else if (AsCurrency(reward, TavelCurrencyType::Energy) != nullptr) {
        energyAmount->SetText(std::to_string(reward.amount));
    }
}

void PayerPackWindow::OnExpired() {
    // The window stays, but a pack that has ended is not sold again, unless its purchase was already under way.
    _expired = true;
    Countdown::On(*timer).Stop();
    timer->GetNode().SetActive(false);
    timerText->SetActive(false);
    if (!_blocked) {
        buyButton->GetButton().SetInteractable(false);
    }
}

void PayerPackWindow::OnCloseRequested() {
    if (!_blocked) {
        AnimatedWindow::OnCloseRequested();
    }
}

void PayerPackWindow::OnClose() {
    AnimatedWindow::OnClose();
    Signals::Fire(HideMainUISignal{false});
}

Task<> PayerPackWindow::OnPurchaseCompleted(const Product& product) {
    if (product.id != _packInfo->purchaseId) {
        _blocked = false;
        co_return;
    }
    _blocked = true;
    // The pack is sold once: its rewards are already on their way out of the window.
    buyButton->GetButton().SetInteractable(false);
    AmountInFlight coins(TavelCurrencyType::Money, AmountOf(*_packInfo, TavelCurrencyType::Money));
    AmountInFlight energy(TavelCurrencyType::Energy, AmountOf(*_packInfo, TavelCurrencyType::Energy));
    // What was paid for is granted even if the pack ran out while the store was busy.
    const std::vector<Action> chestShows = _packs->GrantPaidPackShowingChestsLater(*_packInfo);
    OnExpired();
    co_await prize.Fly(
        Flight, {[&coins] { coins.Land(coins.Remaining()); }, [&energy] { energy.Land(energy.Remaining()); }, {}});
    // The VIP club keeps a pack's points back until its rewards have been seen to arrive.
    Signals::Fire<OnInappPurchaseComplete>();
    for (const Action& showChests : chestShows) {
        showChests();
    }
    _blocked = false;
    Close();
}

}  // namespace hollyfen

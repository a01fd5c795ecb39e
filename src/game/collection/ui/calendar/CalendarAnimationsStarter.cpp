/*
 * Pays out the rewards of a signal in sequence on the main screen. Each reward is paired with its
 * debt, chests are moved to the back, and every payment is awaited before the next starts.
 * Afterwards the signal's callback runs and the main UI is released, also for an empty list.
 * Money, energy and jewelry end in one credit step, while a chest goes through the reward
 * provider.
 */
#include <utility>
#include <vector>

#include "core/async/Task.h"
#include "game/collection/ChestRewardManager.h"
#include "game/collection/calendar/CalendarRewards.h"
#include "game/common/TavelWallet.h"
#include "game/common/ui/SlotOverlays.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

using Meta::RewardType;

/// Plays a reward list on the main screen, one reward after another: coins, energy and jewelry with their overlays,
/// chests with their windows. A chest is kept for the end.
class CalendarAnimationsStarter final : public Component {
private:
    struct Payment {
        CalendarReward reward;
        OwedRewards::Debt debt{};
    };

    void OnCreated() override {
        Signals::Subscribe<PlayCalendarAnimationsSignal>(
            *this, [this](const PlayCalendarAnimationsSignal& signal) { Play(signal); });
    }

    // The signal is taken by value because the task outlives the handler's reference.
    Task<> Play(PlayCalendarAnimationsSignal signal) {
        std::vector<Payment> payments;
        for (std::size_t index = 0; index < signal.rewards.size(); ++index) {
            // Pairing comes before the reordering, so that a debt moves with its reward. For a
            // chest and coins with one debt, the chest gets the debt and the coins an empty one;
            // then the coins play first.
            payments.push_back(
                {signal.rewards[index], index < signal.debts.size() ? signal.debts[index] : OwedRewards::Debt{}});
        }
        MoveChestsBack(payments, [](const Payment& payment) { return payment.reward.type == RewardType::Chest; });
        for (const Payment& payment : payments) {
            co_await Pay(payment);
        }
        RunIfSet(signal.callback);
        Signals::Fire(BlockMainUISignal{false});
    }

    Task<> Pay(Payment payment) {
        SlotOverlays& overlays = GetManager<SlotOverlays>();
        const CalendarReward& reward = payment.reward;
        switch (reward.type) {
            case RewardType::Chest:
                // A chest without a debt opens straight away; one with a debt opens only if the
                // debt can be struck off.
                if (payment.debt == OwedRewards::Debt{} || OwedRewards::StrikeOff(payment.debt)) {
                    co_await OpenChest(reward.subtype, reward.amount);
                }
                break;
            case RewardType::Dollars:
                // Credited from the overlay's callback, which holds its own copy of the payment.
                co_await overlays.coins->Play({.amount = reward.amount, .blockUI = false},
                                              [payment] { Credit(payment, TavelCurrencyType::Money); });
                break;
            case RewardType::Energy:
                // The energy overlay credits bolt by bolt, which a debt cannot follow.
                Credit(payment, TavelCurrencyType::Energy);
                co_await overlays.energy->Play({.amount = reward.amount, .displayOnly = true});
                break;
            case RewardType::Jewels:
                co_await overlays.jewelry->Play({.amount = reward.amount});
                Credit(payment, TavelCurrencyType::Jewelry);
                break;
            default:
                break;
        }
    }

    static Task<> OpenChest(int chestId, int count) {
        Completion<> opened;
        GetManager<ChestRewardManager>().ChestRewardProvider().OpenChest(chestId, count,
                                                                         [opened] { opened.Complete(); });
        // Waits for the provider's callback, so the next reward cannot start while the chest is
        // still being opened.
        co_await opened;
    }

    /// Settles the debt; a reward played without one is credited here.
    static void Credit(const Payment& payment, TavelCurrencyType currency) {
        if (payment.debt != OwedRewards::Debt{}) {
            OwedRewards::Pay(payment.debt);
        } else {
            GetManager<TavelWallet>().Increase(currency, payment.reward.amount);
        }
    }
};

}  // namespace

HOLLYFEN_COMPONENT(CalendarAnimationsStarter);

}  // namespace hollyfen

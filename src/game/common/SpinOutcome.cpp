/*
 * Classifies a pay line by counting its symbols, and prices its coins and jackpot for a bet of one
 * through the reward provider. The other line rules build on CountOf and TripleOf, and nothing
 * here keeps state.
 */
#include "game/common/SpinOutcome.h"

#include <algorithm>

namespace hollyfen {

int CountOf(const SlotLine& line, SlotMachineItem item) {
    return static_cast<int>(std::ranges::count(line, item));
}

std::optional<SlotMachineItem> TripleOf(const SlotLine& line) {
    // The emptiness test must come first, since front() needs at least one symbol.
    return !line.empty() && CountOf(line, line.front()) == ReelCount ? std::optional(line.front()) : std::nullopt;
}

bool HasCoins(const SlotLine& line) {
    return CountOf(line, SlotMachineItem::Money) > 0 || CountOf(line, SlotMachineItem::Wallet) > 0;
}

bool IsNoReward(const SlotLine& line) {
    const auto triple = TripleOf(line);
    return !HasCoins(line) && (!triple || triple == SlotMachineItem::Tournament);
}

std::optional<SlotMachineItem> FeatureOf(const SlotLine& line, bool eventPaysAnyCount) {
    // Asked before the coins: with the flag set, Event, Money, Money starts the event although the
    // line also pays coins.
    if (eventPaysAnyCount && CountOf(line, SlotMachineItem::Event) > 0) {
        return SlotMachineItem::Event;
    }
    const auto triple = TripleOf(line);
    // Three keys start no feature here, yet IsNoReward is false for them, so they remain a win.
    return HasCoins(line) || triple == SlotMachineItem::Key ? std::nullopt : triple;
}

BigInteger CoinsPerBet(const SlotLine& line, ISlotRewardProvider& rewards, int level) {
    BigInteger coins;
    for (const SlotMachineItem item : {SlotMachineItem::Money, SlotMachineItem::Wallet}) {
        // Money, Money, Wallet adds the reward for two Money to that for one Wallet.
        if (const int count = CountOf(line, item); count > 0) {
            coins += rewards.GetReward(item, level, count);
        }
    }
    return coins;
}

BigInteger JackpotPerBet(ISlotRewardProvider& rewards, int playerLevel) {
    return rewards.GetReward(SlotMachineItem::Jackpot, playerLevel - 1, ReelCount);
}

}  // namespace hollyfen

#pragma once

#include <string_view>
#include <vector>

#include "core/math/BigInteger.h"
#include "core/records/Fields.h"
#include "game/framework/OwedRewards.h"

namespace hollyfen {

/// Every full bar of Gold pays one jackpot of coins. The bars are taken at once and each jackpot is owed until its
/// overlay credits it, so that a game that ends during the payout pays the rest at the next start.
struct GoldJackpotPayout {
    BigInteger reward;
    /// One for each full bar, in the order of the overlays.
    std::vector<OwedRewards::Debt> jackpots;
};

/// Takes every full bar of `barLength` Gold, owes `reward` coins for each, and saves. None for less than a bar.
GoldJackpotPayout TakeGoldJackpots(int barLength, const BigInteger& reward);

/// What versions that kept no ledger stored under "RestoreJackpotReward" while a payout ran: the coins still to pay
/// and the Gold to leave. A save may still hold one that the game's end cut short.
struct GoldJackpotRecord {
    static constexpr std::string_view RestoreJackpotRewardKey = "RestoreJackpotReward";

    struct Reward {
        BigInteger totalReward;
        BigInteger totalValue;

        void Describe(Fields& fields);
    };

    bool interrupted = false;
    Reward value;

    void Describe(Fields& fields);
};

/// Finishes a payout that such a record left unfinished, and marks it done. The start-up calls it once the wallet has
/// loaded.
void FinishInterruptedGoldJackpot();

}  // namespace hollyfen

#pragma once

#include "core/math/BigInteger.h"
#include "game/common/SlotMachineItem.h"
#include "game/framework/OwedRewards.h"

namespace hollyfen {

class ISlotRewardProvider;
class ISpinProvider;
class TavelWallet;

/// One spin of the main machine, apart from its reels: the energy that its bet takes, the line that it draws, and the
/// coins of that line, owed from the draw until the reels land. `SlotMachine` drives it and shows it.
class SlotSpin {
public:
    /// Whether the wallet's energy covers the bet.
    static bool Covers(TavelWallet& wallet, int bet);

    /// Takes the bet's energy, draws the line and notes its coins as owed, so that a quit before the reels land does
    /// not lose them. The caller has asked `Covers` first.
    SlotLine Start(TavelWallet& wallet, int bet, ISpinProvider& spins, ISlotRewardProvider& rewards, int level);

    /// The reels have landed on `line`, which a feature may have put in place of the drawn one: its coins are no
    /// longer owed, and are the caller's to credit now.
    BigInteger Land(const SlotLine& line, ISlotRewardProvider& rewards, int level);

    /// The bet of the spin under way, or of the last one.
    int Bet() const { return _bet; }

private:
    int _bet = 0;
    OwedRewards::Debt _owedWin{};
};

}  // namespace hollyfen

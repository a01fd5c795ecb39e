#pragma once

#include "core/async/Owner.h"
#include "core/math/BigInteger.h"
#include "engine/draw/Sprite.h"
#include "game/common/SlotMachineItem.h"

// The signals through which the rest of the game follows the slot machine.

namespace hollyfen {

enum class SlotMachineState { Idle = 0, Spinning = 1, Stopping = 2 };

struct SlotMachineStateSignal {
    SlotMachineState currentState = SlotMachineState::Idle;
};

/// Fired before the spin's energy is taken.
struct SpinStartedSignal {
    bool autoSpin = false;
    int bet = 0;
};

/// True locks the slot screen's other buttons, false releases them.
struct BlockInteractableButtonsSignal {
    bool value = false;
};

/// One reel has landed.
struct OnReelStopped {};

/// All reels have landed, and nothing is paid yet.
struct OnSlotFired {
    SlotLine result;
};

/// A spin pays: `Wallet` for coins, the feature's symbol for a feature.
struct OnSlotRewarded {
    SlotMachineItem rewardType = SlotMachineItem::Money;
};

/// A spin's outcome is settled: at once for coins or nothing, otherwise when its feature ends.
struct SpinRewardCollectedSignal {};

/// A reward animation or a held feature starts or ends.
struct SlotAnimationStateSignal {
    bool playing = false;
};

/// The result has been evaluated; its feature may still be running.
struct SpinCompletedSignal {
    int bet = 0;
    SlotLine result;
};

/// A raid on a preset opponent, or a masquerade raid, starts.
struct SlotRaidRewardedSignal {
    int bet = 0;
};

/// Three tournament symbols have paid. The machine goes on when the callback runs.
struct SlotTournamentRewardedSignal {
    int bet = 0;
    Action callback;
    /// The tournament symbol's picture, from which the points fly.
    Sprite sprite;
};

/// True while the dressing reward runs, so that no event window opens over it.
struct EventBlocked {
    bool value = false;
};

/// The event items just won.
struct CollectEventRewardSignal {
    int value = 0;
};

/// Pops the number of event items just won out beside the event bar.
struct ShowCollectibleAmountSignal {
    int amount = 0;
};

/// Auto-spin has been turned on.
struct AutoSpinSignal {};

/// Ends auto-spin.
struct StopAutoSpinSignal {};

/// False when the tutorial releases the bet button.
struct BetButtonBlockedSignal {
    bool value = false;
};

/// True: the next rise of energy is a purchase, which the energy view shows with its overlay and then calls back.
struct AnimateSpinsViewSignal {
    bool value = false;
    Action callback;
};

struct FreeEnergyVideoCollectedSignal {
    BigInteger amount;
};

struct FreeMoneyVideoCollectedSignal {
    BigInteger amount;
};

/// A step of the free-energy ladder was collected.
struct FreeEnergyButtonUpdatedSignal {};

/// A step of the free-coins ladder was collected.
struct FreeMoneyButtonUpdatedSignal {};

/// Asks the gold bar to pay a jackpot for each time it is full. The callback runs when nothing is left to pay.
struct JackpotRewardSignal {
    Action callback;
};

/// The gold bar starts to pay.
struct CollectJackpotSignal {};

struct SlotKeysAnimationStartedSignal {};
struct SlotKeysAnimationRewardSignal {};
struct SlotKeysAnimationCompletedSignal {};

}  // namespace hollyfen

#pragma once

#include <cstdint>

#include "game/common/BonusSlotMachineItem.h"
#include "game/common/SlotMachineItem.h"

namespace hollyfen {

class Quest;

/// Fired before the bet is taken.
struct BonusSpinStartedSignal {
    bool autoSpin = false;
    std::int64_t bet = 0;
};

/// Fired once a spin as its win is paid, even a win of nothing.
struct BonusSpinRewardedSignal {
    std::int64_t reward = 0;
    std::int64_t bet = 0;
    bool bonusWheel = false;
};

/// Picks the win's sound: `Wallet` for a line, `Jackpot` for the wheel.
struct OnBonusSlotRewarded {
    SlotMachineItem rewardType = SlotMachineItem::Wallet;
};

struct BonusSpinCompletedSignal {
    std::int64_t bet = 0;
    BonusSlotLine result{};
};

struct OnBonusReelStopped {};

/// The bonus machine's window has started.
struct BonusEventOpenedSignal {};

/// A summer quest has started or counted. `quest` is null when the line is finished.
struct QuestUpdatedSignal {
    const Quest* quest = nullptr;
};

struct QuestCompletedSignal {
    const Quest* quest = nullptr;
    int idx = 0;
};

/// The quest map has finished showing a quest's rewards.
struct QuestRewardedSignal {};

/// The puzzle popup that ends a quest map's show has closed. The tournaments' reward window waits for it.
struct AnimationRewardFinishedSignal {};

}  // namespace hollyfen

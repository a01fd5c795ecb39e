#pragma once

// The signals of the daily bonus wheel.

namespace hollyfen {

enum class DailyBonusState {
    Default = 0,
    Spinning = 1,
    /// The wheel has stopped and its coins are being paid.
    Collect = 2,
    IdleFree = 3,
    /// Only a paid spin is possible until the period ends.
    IdleTimer = 4,
};

struct DailyBonusStateUpdatedSignal {
    DailyBonusState value = DailyBonusState::Default;
};

/// The coins of sector `id` have been paid.
struct DailyRewardCollectedSignal {
    int id = 0;
};

struct DailyBonusUnlockedSignal {};

/// The player asked for the wheel, by the menu or a swipe, before it has opened.
struct DailyBonusLockedSignal {};

/// The player's level has changed what the sectors pay.
struct DailyBonusUpdatedRewardsSignal {};

/// The coin overlay starts after a spin.
struct CollectDailyBonusSignal {};

struct PaidDailyBonusSignal {};
struct DailyBonusRewardCollectedSignal {};

}  // namespace hollyfen

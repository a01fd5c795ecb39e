#pragma once

#include <string>

// The signals of the VIP club.

namespace hollyfen {

struct VipClubUnlockedLocationSignal {};
struct VipClubUnlockedVideoSignal {};

struct VipClubUnlockedPurchaseSignal {
    std::string purchaseId;
};

/// A level reached in play, which the main screen celebrates.
struct VipClubLevelIncreaseAnimationSignal {
    int level = 0;
};

/// A level reached while the game starts.
struct VipClubLevelIncreaseSignal {
    int level = 0;
};

/// The rewards of level `id` are being taken.
struct VipClubRewardTakenSignal {
    int id = 0;
};

/// The VIP button is showing.
struct VipClubUnlockedSignal {};

struct VipWindowOpenSignal {};
struct VipTutorialComplete {};

}  // namespace hollyfen

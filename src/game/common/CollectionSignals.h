#pragma once

// The signals of the card collection and its chests.

namespace hollyfen {

/// Fired when the collection opens, and again after every later stage.
struct CollectionUnlockedSignal {};

/// Cards have been added.
struct CollectionUpdatedSignal {};

struct SetCollectedSignal {
    int setId = 0;
};

struct SetViewedSignal {
    int setId = 0;
};

/// The number of chests just opened.
struct OpenChestsSignal {
    int value = 0;
};

struct CollectionsInfoWindowSignal {};
struct OpenShopChestsCollectionSignal {};

/// A day of the reward calendar was collected. `rewardId` is the new day index, 0 after the cycle's last day.
struct CalendarRewardCollectedSignal {
    int rewardId = 0;
};

}  // namespace hollyfen

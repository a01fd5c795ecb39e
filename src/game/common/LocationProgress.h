#pragma once

#include <vector>

#include "core/records/Fields.h"
#include "game/common/GirlClothesItem.h"

namespace hollyfen {

/// The saved progress of one girl. A card game counts as a gift step, and a dice game as a dialog step.
struct Progress {
    /// The number of stages she has had.
    int GetGirlProgress() const { return currentGiftId + currentDialogId - 1; }

    void Describe(Fields& fields);

    int girlId = 0;
    /// The index of her next gift, from 0.
    int currentGiftId = 0;
    /// The number of her next dialog, from 1.
    int currentDialogId = 1;
    std::vector<GirlClothesItem> clothesStates;
};

/// The saved progress of one location.
struct LocationProgress {
    /// The stages of all its girls together.
    int Total() const;
    /// Null for a girl of another location.
    Progress* FindGirl(int girlId);
    const Progress* FindGirl(int girlId) const;

    void Describe(Fields& fields);

    bool isCompleted = false;
    std::vector<Progress> progress;
};

}  // namespace hollyfen

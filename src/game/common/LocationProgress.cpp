/*
 * Sums the progress of a location's girls, finds one girl's record by her id, and describes the
 * fields of both records.
 */
#include "game/common/LocationProgress.h"

#include "game/framework/utilities/ListExtensions.h"

namespace hollyfen {

int LocationProgress::Total() const {
    // The sum is worked out anew at each call, so it cannot fall behind the girls' records;
    // without any girls it is 0.
    int total = 0;
    for (const Progress& girl : progress) {
        total += girl.GetGirlProgress();
    }
    return total;
}

// Gives a pointer that the caller can change the girl's progress through; the const overload only
// lets it be read.
Progress* LocationProgress::FindGirl(int girlId) {
    return FindBy(progress, &Progress::girlId, girlId);
}

const Progress* LocationProgress::FindGirl(int girlId) const {
    return FindBy(progress, &Progress::girlId, girlId);
}

void Progress::Describe(Fields& fields) {
    fields("girlId", girlId);
    fields("currentGiftId", currentGiftId);
    fields("currentDialogId", currentDialogId);
    fields("clothesStates", clothesStates);
}

void LocationProgress::Describe(Fields& fields) {
    fields("isCompleted", isCompleted);
    fields("progress", progress);
}

}  // namespace hollyfen

#include "game/common/PlayerProgress.h"

namespace hollyfen {

bool IsTutorialShowing() {
    const GameManagerReference<TutorialProgress> tutorial;
    return tutorial && (!tutorial->TutorialCompleted() || tutorial->AnyEventShowing());
}

}  // namespace hollyfen

#pragma once

#include <functional>

#include "core/math/Vec2.h"
#include "game/common/TeacherBonusType.h"

namespace hollyfen {

/// Hides the room's teachers and controls (true), or shows them again (false).
struct TeacherHideSignal {
    bool value = false;
};

/// A teacher's hearts and level-up have started (true) or ended (false).
struct TeacherExperienceAnimationSignal {
    bool value = false;
};

/// The dossier asks the room to buy the next level of a teacher. `onSuccess` runs once the crystals are paid.
struct BuyLevelSignal {
    TeacherBonusType type = TeacherBonusType::None;
    std::function<void()> onSuccess;
};

/// Asks the photo of a bought level to fly from the room to the dossier button, then to run the callback.
struct DossierStartPhotoRewardAnimationSignal {
    Vec2 startPosition;
    std::function<void()> callback;
};

/// The quest board's reward is to be spent.
struct SpendGoldSignal {};

}  // namespace hollyfen

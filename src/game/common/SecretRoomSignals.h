#pragma once

#include "game/common/TeacherBonusType.h"

namespace hollyfen {

/// Asks the room screen to show itself.
struct ShowSecretRoomSignal {
    bool showBubble = true;
};

/// The room screen has started to hide.
struct HideSecretRoomSignal {};

/// Starts the tutorial's tour of the room.
struct SecretRoomShowReworkFinish {};

struct SecretRoomShowFinish {};
struct SecretRoomUnlockedSignal {};

/// The room's shop asks it to hold its counters while a purchase is under way, and to show them again after.
struct SecretRoomShopAnimationSignal {
    bool isActive = false;
};

/// Fades the room's teachers out, or back in.
struct TeacherFade {
    TeacherBonusType type = TeacherBonusType::None;
    bool value = false;
    bool dossierFade = true;
};

/// What the level-up window animates between.
struct TeacherNewLevelArgs {
    int oldXp = 0;
    /// The price of the level just bought.
    int oldMaxXp = 0;
    /// The price of the next level; 0 after the last.
    int newMaxXp = 0;
    TeacherBonusType type = TeacherBonusType::None;
};

struct TeacherBonusLevelUpSignal {
    TeacherBonusType value = TeacherBonusType::None;
    TeacherNewLevelArgs args;
};

struct TeacherBonusUpdatedSignal {
    TeacherBonusType type = TeacherBonusType::None;
    bool newLevel = false;
};

/// A teacher's timed activation has begun.
struct TeacherBonusStartedSignal {
    TeacherBonusType type = TeacherBonusType::None;
};

struct TeacherBonusEndedSignal {
    TeacherBonusType type = TeacherBonusType::None;
};

/// The dossier has shown a raised bonus, so views of the energy cap may catch up.
struct TeacherBonusIncreaseSignal {};

}  // namespace hollyfen

#pragma once

#include "game/common/TeacherBonusType.h"

namespace hollyfen {

/// Whom a card of a selection page stands for.
struct CardData {
    int cardGameId = 0;
    /// In the teacher game.
    TeacherBonusType bonusType = TeacherBonusType::None;
    /// In a location's games.
    int girlId = 0;
};

}  // namespace hollyfen

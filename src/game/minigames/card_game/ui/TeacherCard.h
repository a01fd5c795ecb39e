#pragma once

#include <vector>

#include "game/minigames/card_game/CardData.h"
#include "game/minigames/ui/OpponentCard.h"

namespace hollyfen {

struct CardGameConfig;

/// One opponent on the card game's selection page, teacher or girl.
class TeacherCard final : public OpponentCard {
public:
    void Describe(Fields& fields) override;

    /// `girlProgress` counts only in the location game.
    void Initialize(const CardGameConfig& config, const CardData& data, int girlProgress);

    /// Raised once the card knows whether it is locked.
    Event<> onUnlock;

private:
    Ref<Node> unlockPanelTeacher;
    /// One for each mode.
    std::vector<Ref<Node>> gameTypeRoot;
};

}  // namespace hollyfen

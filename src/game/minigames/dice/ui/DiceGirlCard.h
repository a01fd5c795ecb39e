#pragma once

#include "game/minigames/ui/OpponentCard.h"

namespace hollyfen {

struct CardData;
struct DiceGameConfig;
struct Progress;

/// A girl on the duel's selection page.
class DiceGirlCard final : public OpponentCard {
public:
    /// The data's `cardGameId` is the location's index.
    void Initialize(const DiceGameConfig& config, const Progress& progress, const CardData& data);
};

}  // namespace hollyfen

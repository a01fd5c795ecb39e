#pragma once

#include <memory>

#include "game/common/CardGameConfig.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class CollectionProgress;
struct TutorialEventFiredSignal;

/// Deals the levels of the push-your-luck card game.
class CardGameRewardsProvider final : public IGameManager {
public:
    // The two values of a `cardGameId`.
    static constexpr int TeacherGame = 0;
    static constexpr int LocationGame = 1;

    explicit CardGameRewardsProvider(CardGameConfig config);

    const CardGameConfig& Config() const { return _config; }
    bool IsTutorial() const { return _isTutorial; }

    /// Up to four cards, one of them the lose card. The first is the player's, whichever card is turned. Empty when
    /// there is no such opponent or level; both count from 0.
    CardGameCards GetRewards(int girlIndex, int level, int cardGameId) const;

private:
    void OnEventFired(const TutorialEventFiredSignal& signal);
    CardGameCards Deal(const CardGameLevelConfig& configured, int level) const;

    CardGameConfig _config;
    bool _isTutorial = false;
    GameManagerReference<CollectionProgress> _collection;
};

}  // namespace hollyfen

#pragma once

#include <array>
#include <cstddef>

#include "core/async/Task.h"
#include "engine/draw/SpriteAtlas.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/competition/raid/ui/RaidScreen.h"

namespace hollyfen {

class RaidItem;

/// The hack attack's raid on another player, which takes the slot machine's place while it plays: three picks that
/// find the bitcoins, and the robbery reported to the server, which moves them.
class HackAttackRaid final : public RaidScreen {
public:
    void Describe(Fields& fields) override;

    /// Robs the player that the hack attack found for this spin. Without a raid scene it takes nothing, and hands the
    /// screen back at once.
    Task<> StartRaid(int multiplier, Action onRaidCompleted);

private:
    void FillInterface() const;
    /// A touch on a spot: the next part of the loot shows there, unless the last one is still flying.
    void RaidItemSelected(const Weak<RaidItem>& spot);
    Task<> Search(Weak<RaidItem> spot);
    /// The loot, reported to the server as the robbery.
    Task<> PayOut() override;

    SpriteAtlas avatarAtlas;

    static constexpr std::size_t RewardsCount = 3;

    /// The furthest location, by which the scene is drawn.
    int _currentLocationId = 0;
    std::array<int, RewardsCount> _rewards{};
    int _totalWinMoney = 0;
    HackAttackManager::HackAttackTarget _attackTarget;
};

}  // namespace hollyfen

#include "game/competition/hackattack/HackAttackManager.h"
#include "game/competition/ui/WaitingResultsWindow.h"

namespace hollyfen {

/// The hack attack is over and its results are not in yet: the player's own row of its last leaderboard meanwhile.
class HackAttackWaitingResultsWindow final : public WaitingResultsWindow {
private:
    const LeaderboardTable* Table() const override { return _hackAttack ? &_hackAttack->Table() : nullptr; }
    void RequestTable() override { _hackAttack->UpdateTournamentTable(); }

    GameManagerReference<HackAttackManager> _hackAttack;
};

HOLLYFEN_COMPONENT(HackAttackWaitingResultsWindow);

}  // namespace hollyfen

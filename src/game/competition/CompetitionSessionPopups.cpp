#include "core/async/Wait.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SessionPopups.h"
#include "game/common/StartupSignals.h"
#include "game/common/WindowsList.h"
#include "game/competition/TournamentManager.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

constexpr Seconds BusyAfter = 0.5s;
/// The longest that the start waits for the hack attack's join to be answered.
constexpr Seconds HackAttackBound = 5s;

Task<> TournamentWindows(const TournamentManager& tournaments) {
    const bool hasReward = tournaments.HasActiveReward();
    const bool running = tournaments.CurrentTournament() != Tournament::None;
    if ((running || hasReward) && !GetManager<OfferProgress>().PlayerChangedName()) {
        co_await SessionPopups::ShowIfShipped(WindowsList::ChangeNameWindow);
    }
    if (hasReward) {
        if (const TournamentItem* config = tournaments.GetTournamentConfig(tournaments.GetLastTournamentType())) {
            co_await SessionPopups::ShowIfShipped(config->rewardWindowKey);
        }
    } else if (running) {
        if (const TournamentItem* variant = tournaments.CurrentTournamentVariant()) {
            co_await SessionPopups::ShowIfShipped(variant->leaderboardKey, {true});
        }
    } else if (tournaments.HaveTournamentId()) {
        if (const TournamentItem* config = tournaments.GetTournamentConfig(tournaments.LastSavedTournamentType())) {
            co_await SessionPopups::ShowIfShipped(config->waitingRewardWindowKey);
        }
    }
}

/// The tournament's name, results, board or wait for results, once its schedule is known.
Task<> ShowTournament() {
    auto* tournaments = ManagersHolder::TryGetManager<TournamentManager>();
    if (tournaments == nullptr) {
        co_return;
    }
    // The tournaments are mostly known within a few frames, and the busy overlay would only flash. Until the schedule
    // is in too, a running tournament that the player is in would look finished.
    const bool read = co_await WaitUntil([tournaments] { return tournaments->Settled(); }, BusyAfter);
    if (!read) {
        Signals::Fire<LoadDataStart>();
        co_await WaitUntil([tournaments] { return tournaments->Settled(); });
        Signals::Fire<LoadDataEnd>();
    }
    co_await TournamentWindows(*tournaments);
}

Task<> HackAttackWindows(const HackAttackManager& hackAttack) {
    if (hackAttack.HasActiveReward()) {
        co_await SessionPopups::ShowIfShipped(WindowsList::HackAttackRewardWindow);
    } else if (hackAttack.IsTournamentActive()) {
        const bool tutorialShown = hackAttack.TutorialShown();
        if (!tutorialShown) {
            co_await SessionPopups::ShowIfShipped(WindowsList::HackAttackIntroWindow);
        }
        co_await SessionPopups::ShowIfShipped(WindowsList::HackAttackWindow, {tutorialShown});
    } else if (hackAttack.Ended() && hackAttack.HasId()) {
        co_await SessionPopups::ShowIfShipped(WindowsList::HackAttackWaitingResultsWindow);
    }
}

/// The hack attack's results, introduction and board, or its wait for results, once its join is answered.
Task<> ShowHackAttack() {
    auto* hackAttack = ManagersHolder::TryGetManager<HackAttackManager>();
    if (hackAttack == nullptr) {
        co_return;
    }
    // Joining is answered a little after the schedule. A server that does not answer holds the start no longer than
    // the bound, and the hack attack's windows then go by what is known.
    if (!co_await WaitUntil([hackAttack] { return hackAttack->Settled(); }, BusyAfter)) {
        Signals::Fire<LoadDataStart>();
        co_await WaitUntil([hackAttack] { return hackAttack->Settled(); }, HackAttackBound - BusyAfter);
        Signals::Fire<LoadDataEnd>();
    }
    co_await HackAttackWindows(*hackAttack);
}

const SessionPopups::Entry tournament(SessionPopup::Tournament, &ShowTournament);
const SessionPopups::Entry hackAttackEntry(SessionPopup::HackAttack, &ShowHackAttack);

}  // namespace
}  // namespace hollyfen

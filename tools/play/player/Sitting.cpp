/*
 * Plays one sitting of the simulated player, turn by turn: look at the screen, decide, tap, wait,
 * and check for trouble. Begin has to run first, as it reaches the main scene and subscribes to
 * the signals that fill the diary and the player's mind. Two times steer the rest: how long the
 * game has been calm decides when errands may start and when the player leaves, and the last
 * change of the wallet reveals a dead end.
 */
#include "play/player/Sitting.h"

#include "game/common/CardGameSignals.h"
#include "game/common/SlotSignals.h"
#include "game/common/TavelWallet.h"
#include "game/framework/OwedRewards.h"
#include "game/framework/Signals.h"
#include "game/locations/LocationsController.h"
#include "game/locations/ui/dialog/DialogView.h"
#include "play/PlaySession.h"
#include "play/player/Diary.h"

namespace hollyfen {
namespace {

constexpr Seconds ReactionTime = 0.3s;
/// One activity often hands over to the next a few frames later, so the calm has to last.
constexpr Seconds CalmTime = 0.5s;
// Well above CalmTime, so that the player has several turns to find an errand before leaving.
constexpr Seconds LeaveAfter = 4s;
/// Everything that a player does changes some balance sooner than this.
constexpr Seconds DeadEndAfter = 3min;

// Called once the game has been calm for a while, when rewards should have been paid. A missing
// ledger counts as nothing owed; otherwise the first open entry is named in the error.
void CheckNothingIsOwed() {
    const auto ledger = GetManager<DataStorage>().TryGetShared<OwedRewards::Ledger>(OwedRewards::StorageKey);
    if (ledger && !ledger->entries.empty()) {
        const OwedReward& reward = ledger->entries.front().reward;
        throw Error(fmt::format("a reward was never paid: {} of {} {}", reward.amount, reward.kind, reward.id));
    }
}

}  // namespace

Sitting::Sitting(PlaySession& session, Diary& diary, RandomSource& chance)
    : _session(session),
      _diary(diary),
      _mind{.chance = chance},
      _lastBusy(session.Elapsed()),
      _lastProgress(session.Elapsed()) {}

void Sitting::Begin() {
    _diary.StartSitting();
    // Makes dialogs mark the right answer, which the habit for known answers recognises by its
    // green button.
    StoredSettings::Current().SetInt(DialogView::AnswerCheatKey, 1);
    while (Stage::Current().SceneName() != "Main") {
        // Only answers are given on the way to the main scene. The wallet is not listened to yet,
        // so this part alone must not outlast DeadEndAfter.
        TakeTurn(false);
    }
    Signals::Subscribe<TavelWalletUpdate>(*this, &Sitting::OnWalletUpdated);
    Signals::Subscribe<FreeEnergyVideoCollectedSignal>(*this, [this] { --_mind.energyVideosLeft; });
    Signals::Subscribe<FreeMoneyVideoCollectedSignal>(*this, [this] { --_mind.coinVideosLeft; });
    Signals::Subscribe<CardGameStartedSignal>(*this, [this] { _mind.cardLevel = 0; });
    Signals::Subscribe<CardGameChangeLevelSignal>(*this, [this] { ++_mind.cardLevel; });
    Signals::Subscribe<SpinStartedSignal>(*this, [this](const SpinStartedSignal& spin) {
        ++_diary.CurrentPage().spins;
        _diary.CurrentPage().energyBet += spin.bet;
    });
}

// Tells whether the goal was reached; false means that the player left because the energy ran out.
bool Sitting::PlayUntilCompleted(int locations) {
    const auto isCompleted = [&] { return GetManager<LocationsController>().MaxLocationIndex() >= locations; };
    // Energy that cannot be spent is a dead end, and no reason to leave.
    const auto isSpent = [] { return GetManager<TavelWallet>().GetCurrency(TavelCurrencyType::Energy).IsZero(); };
    // Both are needed to leave: 4 seconds of calm, and either the goal reached or no energy. An
    // energy video or an affordable stage is taken up in that calm and restarts it, so running out
    // of energy alone does not end the sitting.
    while (CalmFor() < LeaveAfter || !(isCompleted() || isSpent())) {
        // After the last stage, the player only follows the game through the map.
        TakeTurn(CalmFor() >= CalmTime && !isCompleted());
    }
    // Without this, a following call would find the old calm still running and could return before
    // its first turn.
    _lastBusy = _session.Elapsed();
    CheckNothingIsOwed();
    return isCompleted();
}

Seconds Sitting::CalmFor() const {
    return _session.Elapsed() - _lastBusy;
}

void Sitting::TakeTurn(bool mayStartErrand) {
    const Seconds start = _session.Elapsed();
    // Both tables judge the same list, so the answer and the errand are decided from one picture
    // of the screen.
    const std::vector<Screen::Control> controls = Screen::Controls();
    auto move = Respond(controls, _mind);
    if (!move && mayStartErrand) {
        move = StartErrand(controls, _mind);
    }
    if (move) {
        Log::Info("[Player] tap {}", move->control.node->Path());
        // A tap that only carries on keeps the errand, so coins collected after a spin are still
        // credited to "spins".
        _errand = move->errand.empty() ? _errand : move->errand;
        _session.Tap(move->control.point);
        _lastBusy = _session.Elapsed();
    }
    _session.Wait(ReactionTime);
    // An open window counts as busy even when no habit fits it. The player therefore never leaves
    // from under a window it cannot answer, and the dead end check below ends the run.
    if (!_session.IsIdle() || !Screen::ListWindows().empty()) {
        _lastBusy = _session.Elapsed();
    }
    // Covers the tap as well as the wait, in the game's own elapsed time.
    _diary.CurrentPage().played += _session.Elapsed() - start;
    // Checked on each turn, so that a failure comes close to the tap that caused it.
    _session.FailOnLoggedError();
    if (_session.Elapsed() - _lastProgress > DeadEndAfter) {
        throw Error("a dead end: for three minutes the player has neither won nor spent anything");
    }
}

// A change in either direction counts as progress, but only gains of coins and energy enter the
// diary: a bet of 20 energy just renews the time, while a win of 500 coins is also added to the
// current errand's income.
void Sitting::OnWalletUpdated(const TavelWalletUpdate& update) {
    _lastProgress = _session.Elapsed();
    if (update.delta > 0 && update.currencyType == TavelCurrencyType::Money) {
        _diary.From(_errand).coins += update.delta.ToInt64();
    } else if (update.delta > 0 && update.currencyType == TavelCurrencyType::Energy) {
        _diary.From(_errand).energy += update.delta.ToInt64();
    }
}

}  // namespace hollyfen

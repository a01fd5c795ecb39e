#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "core/io/TemporaryFolder.h"
#include "core/text/Strings.h"
#include "play/PlayCommand.h"
#include "play/PlaySession.h"

namespace hollyfen {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// The milliseconds that some work takes.
template <class Work>
double Time(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Milliseconds(std::chrono::steady_clock::now() - start).count();
}

/// A new player's game, at 1920x1080 unless told otherwise, past the tutorial, with real worker threads as the
/// shipped game has.
struct MeasuredGame {
    static constexpr Vec2 FullHd{1920.0F, 1080.0F};

    explicit MeasuredGame(Vec2 screenSize = FullHd)
        : session{{.launch = {.dataFolder = data.Path(), .assetFolder = "assets"},
                   .screenSize = screenSize,
                   .skipIntro = true,
                   .logFrom = LogLevel::Error}} {}

    void Launch() {
        session.Launch();
        Scheduler::Current().SetWorkersInline(false);
    }

    /// Runs play commands, separated by semicolons.
    void Run(std::string_view commands) {
        for (const std::string& command : Split(commands, ';')) {
            PlayCommands::Run(session, Trim(command));
            Scheduler::Current().SetWorkersInline(false);
        }
    }

    /// Draws the frame with every picture at its best. The game never reads a frame back, so neither does this.
    void Render() {
        Renderer& renderer = session.GetRenderer();
        renderer.DrawAtBest(session.DrawFrame());
        renderer.Finish();
    }

    TemporaryFolder data;
    PlaySession session;
};

/// The quiz's entry, which every start from the second location opens, closed by its button.
inline const std::string CloseQuizEntry =
    "until tappable TrueFalseChestWindow/CloseButton; tap TrueFalseChestWindow/CloseButton; "
    "until closed TrueFalseChestWindow";

/// A late game: every location reached, and all but one card of every set owned.
inline void ReachLateAlbum(MeasuredGame& game) {
    constexpr int Sets = 45;
    // The VIP club that the last location opens would start its guide over the album.
    game.Run("set data tEvent_Vip1 true; set data MaxLocationIndex 14; relaunch; unlock-collection");
    game.Run(CloseQuizEntry);
    for (int set = 1; set <= Sets; ++set) {
        game.Run("stack-chests " + std::to_string(set * 10 + 1));
    }
}

/// The third location reached on a new game's Monday, with the summer quest's welcome gift taken and the quiz's entry
/// closed, and the clock on to the Tuesday, when the quest opens.
inline const std::string SummerQuestDue =
    "set config PartyForThreeConfig offers []; set data tEvent_Vip1 true; set data MaxLocationIndex 2; "
    "set data SummerQuestStarterBonus true; relaunch; " +
    CloseQuizEntry + "; clock +86400; wait 1";
/// From there to its intro window.
inline constexpr std::string_view SummerQuestIntro = "tap summerQuestButton; until open SummerQuestIntroWindow";

/// A Friday of the shipped week, the Strawberry Cup joined and its explanations seen: the board opens straight from
/// the tournament's button, full, with its 30 bots, the player and 19 other players. The secret room's tour, which the
/// third start would begin over it, has been seen.
inline constexpr std::string_view TournamentJoined =
    "set data tEvent_Vip1 true; set data tEvent_SecretRoomRework true; skip-stages 1 4; skip-stages 2 4; "
    "skip-stages 3 4; relaunch; wait 2; clock +360000; until visible tournamentButton; set data WasTutorialShown true; "
    "score 5; join-players 19; wait 2";

/// Plays a game and notes what it measures.
using Scenario = std::function<void(MeasuredGame&, benchmark::UserCounters&)>;

/// Makes a benchmark that is run once, with its target as its label.
inline void RegisterScenario(const std::string& name, const std::string& target, const Scenario& scenario,
                             Vec2 screenSize = MeasuredGame::FullHd) {
    const auto measure = [target, scenario, screenSize](benchmark::State& state) {
        state.SetLabel("target: " + target);
        for ([[maybe_unused]] auto once : state) {
            try {
                MeasuredGame game(screenSize);
                scenario(game, state.counters);
            } catch (const Error& error) {
                state.SkipWithError(error.what());
            }
        }
    };
    benchmark::RegisterBenchmark(name.c_str(), measure)->Iterations(1)->Unit(benchmark::kSecond);
}

}  // namespace hollyfen

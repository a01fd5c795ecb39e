// The whole game's performance figures, each with its target as its label. Times are in milliseconds.

#include <algorithm>
#include <array>
#include <fstream>
#include <thread>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "core/io/TemporaryFolder.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/locations/LocationSignals.h"
#include "game/locations/LocationsController.h"
#include "play/PlayCommand.h"
#include "play/PlaySession.h"

namespace hollyfen {
namespace {

constexpr double Megabyte = 1024.0 * 1024.0;
constexpr int FramesPerSecond = 60;
constexpr std::array Windows{"SettingsWindow", "LanguageWindow", "AvatarsWindow", "LocationsSelectionWindow"};
/// Wins and misses, but none of the features that would take the player off the slot screen.
constexpr std::array Lines{"Money Money Money", "Money Wallet Energy", "Wallet Wallet Money", "Wallet Wallet Wallet"};

template <class Work>
double Time(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

double ResidentMegabytes() {
    double pages = 0.0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / Megabyte;
}

class Game {
public:
    /// Launches as the shipped game does, with real worker threads.
    void Launch() {
        session.Launch();
        Scheduler::Current().SetWorkersInline(false);
    }

    void Run(const std::string& command) { PlayCommands::Run(session, command); }

    void QueueSpins(int count) {
        for (std::size_t spin = 0; spin < static_cast<std::size_t>(count); ++spin) {
            Run(fmt::format("next-spin {}", Lines[spin % Lines.size()]));
        }
    }

    void StartAutoSpin() {
        Launch();
        Run("set Energy 1000000");
        QueueSpins(100);
        Run("until tappable SpinButton");
        Run("hold SpinButton 2");
    }

    /// Launches a player who has reached the last location, and shows the locations.
    void LaunchLateGame() {
        Launch();
        Run("set data MaxLocationIndex 14");
        Launch();
        Run("wait 1");
        Run("swipe left");
        Run("wait 1");
    }

    /// The longest of the frames that follow an action, without the device's drawing. They run at the real pace, so
    /// that the workers have the time that they would have.
    double LongestFrameAfter(const Action& action) {
        double longest = 0.0;
        for (int frame = 0; frame < FramesPerSecond / 2; ++frame) {
            const auto next = std::chrono::steady_clock::now() + PlaySession::FrameTime;
            longest = std::max(longest, Time([&] {
                                   RunIfSet(frame == 0 ? action : Action());
                                   session.Step();
                                   session.GetRenderer().Prepare(session.DrawFrame());
                               }));
            std::this_thread::sleep_until(next);
        }
        return longest;
    }

    void Render() { session.GetRenderer().Capture(session.DrawFrame()); }

    TemporaryFolder data;
    PlaySession session{{.launch = {.dataFolder = data.Path(), .assetFolder = "assets"},
                         .screenSize = {1920.0F, 1080.0F},
                         .skipIntro = true,
                         .logFrom = LogLevel::Error}};
};

void AutoSpinFrame(Game& game, benchmark::UserCounters& figures) {
    game.StartAutoSpin();
    std::vector<double> frames(60 * FramesPerSecond);
    std::ranges::generate(frames, [&] {
        return Time([&] {
            game.session.Step();
            game.session.DrawFrame();
        });
    });
    figures["median"] = Percentile(frames, 0.5);
    figures["p99"] = Percentile(frames, 0.99);
}

void FrameAgainstReplay(Game& game, benchmark::UserCounters& figures) {
    game.StartAutoSpin();
    game.Render();
    Renderer& renderer = game.session.GetRenderer();
    double whole = 0.0;
    double replay = 0.0;
    std::size_t drawCalls = 0;
    for (int frame = 0; frame < 10 * FramesPerSecond; ++frame) {
        whole += Time([&] {
            game.session.Step();
            renderer.Draw(game.session.DrawFrame());
            renderer.Finish();
        });
        replay += Time([&] {
            renderer.Submit();
            renderer.Finish();
        });
        drawCalls = std::max(drawCalls, renderer.DrawCalls());
    }
    figures["ratio"] = whole / replay;
    figures["drawCalls"] = static_cast<double>(drawCalls);
}

void LongestStall(Game& game, benchmark::UserCounters& figures) {
    game.LaunchLateGame();
    game.Render();
    double window = 0.0;
    for (const char* key : Windows) {
        window = std::max(window, game.LongestFrameAfter([key] { GetManager<IWindowManager>().Open(key); }));
        game.Run(fmt::format("close {}", key));
    }
    double location = 0.0;
    for (int index = 0; index < LocationsController::TotalLocationsCount(); ++index) {
        location = std::max(location, game.LongestFrameAfter([index] { Signals::Fire(SwitchLocationSignal{index}); }));
    }
    figures["window"] = window;
    figures["location"] = location;
}

/// Stepping takes next to no time, so this leaves out the start animation.
void LaunchToMain(Game& game, benchmark::UserCounters& figures) {
    figures["first"] = Time([&] { game.Launch(); });
    game.session.Quit();
    figures["second"] = Time([&] { game.Launch(); });
}

void Stepping(Game& game, benchmark::UserCounters& figures) {
    game.StartAutoSpin();
    figures["timesRealTime"] = 120'000.0 / Time([&] { game.session.Wait(120s); });
}

/// Without a graphics card the textures, and the software that draws them, are part of the resident memory.
void MemoryAfterAllLocations(Game& game, benchmark::UserCounters& figures) {
    game.LaunchLateGame();
    for (int index = 0; index < LocationsController::TotalLocationsCount(); ++index) {
        Signals::Fire(SwitchLocationSignal{index});
        game.session.Wait(1s);
        game.Render();
    }
    figures["residentMB"] = ResidentMegabytes();
    figures["texturesMB"] = static_cast<double>(game.session.GetRenderer().TextureBytes()) / Megabyte;
}

void MemoryOverTenThousandSpins(Game& game, benchmark::UserCounters& figures) {
    game.Launch();
    const auto spin = [&](int hundreds) {
        for (int batch = 0; batch < hundreds; ++batch) {
            game.Run("set Energy 100");
            game.QueueSpins(100);
            for (int each = 0; each < 100; ++each) {
                game.Run("until idle");
                GetManager<IWindowManager>().CloseAllWindows();
                game.Run("until tappable SpinButton");
                game.Run("tap SpinButton");
            }
            game.Render();
        }
        return ResidentMegabytes();
    };
    const double warm = spin(3);
    figures["growthPercent"] = (spin(100) / warm - 1.0) * 100.0;
}

void Measure(benchmark::State& state, void (*scenario)(Game&, benchmark::UserCounters&), const char* target) {
    state.SetLabel(target);
    for ([[maybe_unused]] auto once : state) {
        try {
            Game game;
            scenario(game, state.counters);
        } catch (const Error& error) {
            state.SkipWithError(error.what());
        }
    }
}

#define HOLLYFEN_FIGURE(Scenario, target) \
    BENCHMARK_CAPTURE(Measure, Scenario, Scenario, "target: " target)->Iterations(1)->Unit(benchmark::kSecond)

// The launch and the memory come first, while the process is fresh.
HOLLYFEN_FIGURE(LaunchToMain, "500 ms");
HOLLYFEN_FIGURE(MemoryAfterAllLocations, "300 MB");
HOLLYFEN_FIGURE(AutoSpinFrame, "median 0.5 ms, p99 2 ms");
HOLLYFEN_FIGURE(FrameAgainstReplay, "ratio 1.25, 40 draw calls");
HOLLYFEN_FIGURE(LongestStall, "16 ms");
HOLLYFEN_FIGURE(Stepping, "100 times");
HOLLYFEN_FIGURE(MemoryOverTenThousandSpins, "within 2 %");

}  // namespace
}  // namespace hollyfen

// The game's speed and memory, each figure with its target as its label. Times are in milliseconds.

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include <benchmark/benchmark.h>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "bench/MeasuredGame.h"
#include "game/common/BonusSlotSignals.h"
#include "game/common/LocationSignals.h"
#include "game/common/SlotSignals.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/locations/LocationsController.h"
#include "game/secretroom/SecretRoomWindows.h"
#include "play/Screen.h"

namespace hollyfen {
namespace {

constexpr double Megabyte = 1024.0 * 1024.0;
constexpr int FramesPerSecond = 60;
/// Wins and misses, but none of the features that would take the player off the slot screen.
constexpr std::array Lines{"Money Money Money", "Money Wallet Energy", "Wallet Wallet Money", "Wallet Wallet Wallet"};

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

double ResidentMegabytes() {
    double pages = 0.0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / Megabyte;
}

/// What the resident memory is made of: the pages of files (the program and its libraries), and of the heap the part
/// in use and the part freed but still held.
struct MemoryParts {
    double filesMB = 0.0;
    double heapInUseMB = 0.0;
    double heapFreeMB = 0.0;

    static MemoryParts Now() {
        MemoryParts parts;
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("RssFile:")) {
                parts.filesMB = std::stod(line.substr(line.find_first_of("0123456789"))) / 1024.0;
            }
        }
#ifdef __GLIBC__
        const struct mallinfo2 heap = mallinfo2();
        parts.heapInUseMB = static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte;
        parts.heapFreeMB = static_cast<double>(heap.fordblks) / Megabyte;
#endif
        return parts;
    }

    void NoteAtPeak(benchmark::UserCounters& figures) const {
        figures["filesAtPeakMB"] = filesMB;
        figures["heapInUseAtPeakMB"] = heapInUseMB;
        figures["heapFreeAtPeakMB"] = heapFreeMB;
    }
};

void QueueSpins(MeasuredGame& game, std::size_t count) {
    for (std::size_t spin = 0; spin < count; ++spin) {
        game.Run(fmt::format("next-spin {}", Lines[spin % Lines.size()]));
    }
}

void StartAutoSpin(MeasuredGame& game) {
    game.Launch();
    QueueSpins(game, 100);
    game.Run("set Energy 1000000; until tappable SpinButton; hold SpinButton 2");
}

/// Steps and draws the game for that many seconds, and notes the median and 99th percentile of its frames and how many
/// spins of the signal `Started` it saw.
template <class Started>
void MeasureSpinFrames(MeasuredGame& game, benchmark::UserCounters& figures, std::size_t seconds) {
    Owner listener;
    Signals::Subscribe<Started>(listener, [&] { figures["spins"] += 1.0; });
    std::vector<double> frames(seconds * FramesPerSecond);
    std::ranges::generate(frames, [&] {
        return Time([&] {
            game.session.Step();
            game.session.DrawFrame();
        });
    });
    figures["median"] = Percentile(frames, 0.5);
    figures["p99"] = Percentile(frames, 0.99);
}

void AutoSpinFrame(MeasuredGame& game, benchmark::UserCounters& figures) {
    StartAutoSpin(game);
    MeasureSpinFrames<SpinStartedSignal>(game, figures, 60);
}

/// The summer quest's machine on auto-spin, over lines that pay, lose and turn the wheel, for fewer spins than its
/// first quest asks, so that no map comes in between.
void BonusSpinFrame(MeasuredGame& game, benchmark::UserCounters& figures) {
    game.Launch();
    game.Run(SummerQuestDue);
    game.Run(SummerQuestIntro);
    game.Run("tap play; until open BonusSlotMachineWindow; wait 1");
    game.Run("set Money 1000000000; set Energy 1000");
    constexpr std::array BonusLines{"Anchor Anchor Anchor",   "Joker Anchor Circle", "Anchor Anchor Circle",
                                    "Circle Cocktail Anchor", "Bonus Bonus Bonus",   "Girl1 Girl2 Cocktail"};
    for (int spin = 0; spin < 12; ++spin) {
        game.Run(fmt::format("next-bonus-spin {}", BonusLines[static_cast<std::size_t>(spin) % BonusLines.size()]));
    }
    game.Run("hold spinButton 1.2");
    MeasureSpinFrames<BonusSpinStartedSignal>(game, figures, 25);
}

void FrameAgainstReplay(MeasuredGame& game, benchmark::UserCounters& figures) {
    StartAutoSpin(game);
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

/// The frames of the quiz while its first question is typed in, letter by letter.
void QuizTypingFrame(MeasuredGame& game, benchmark::UserCounters& figures) {
    game.Launch();
    game.Run("set data tEvent_Vip1 true; set data MaxLocationIndex 1; relaunch");
    game.Run(CloseQuizEntry);
    game.Run("until tappable SpinButton; next-spin TrueOrFalse TrueOrFalse TrueOrFalse; tap SpinButton");
    game.Run("until open TrueFalseWindow");
    game.Render();
    std::vector<double> frames(std::size_t{3} * FramesPerSecond);
    std::ranges::generate(frames, [&] {
        return Time([&] {
            game.session.Step();
            game.session.DrawFrame();
        });
    });
    figures["median"] = Percentile(frames, 0.5);
    figures["p99"] = Percentile(frames, 0.99);
}

/// Stepping takes next to no time, so this leaves out the start animation.
/// A start a day later with the calendar, the day's party, the starter pack and the unread welcome letter all due, each
/// closed by a tap as soon as it can be, until the main screen is idle. In seconds of game time, the loading included.
void SessionStartToIdle(MeasuredGame& game, benchmark::UserCounters& figures) {
    game.Launch();
    game.Run(
        "until tappable SpinButton; unlock-collection; set Energy 0; tap SpinButton; until open OutOfEnergyWindow");
    game.Run("tap OutOfEnergyWindow/close; wait 0.6; tap OutOfEnergyWindow/close");
    game.Run("until tappable StarterPackWindow/close; tap StarterPackWindow/close; until closed StarterPackWindow");
    int frames = 0;
    Owner counting;
    game.session.onStepped.Add(counting, [&frames] { ++frames; });
    game.Run("relaunch +90000");
    for (const char* window : {"RewardCalendarWindow", "PartyForThreeWindow", "StarterPackWindow", "MailWindow"}) {
        game.Run(fmt::format("until tappable {0}/close; tap {0}/close; until closed {0}", window));
    }
    game.Run("until tappable SpinButton; until idle");
    figures["gameSeconds"] = static_cast<double>(frames) / FramesPerSecond;
}

void LaunchToMain(MeasuredGame& game, benchmark::UserCounters& figures) {
    figures["first"] = Time([&] { game.Launch(); });
    game.session.Quit();
    figures["second"] = Time([&] { game.Launch(); });
}

void Stepping(MeasuredGame& game, benchmark::UserCounters& figures) {
    StartAutoSpin(game);
    figures["timesRealTime"] = 120'000.0 / Time([&] { game.session.Wait(120s); });
}

/// Without a graphics card the textures, and the software that draws them, are part of the resident memory.
void MemoryAfterAllLocations(MeasuredGame& game, benchmark::UserCounters& figures) {
    game.Launch();
    game.Run("set data MaxLocationIndex 14; relaunch; tap toLocation; wait 1");
    for (int index = 0; index < LocationsController::TotalLocationsCount(); ++index) {
        Signals::Fire(SwitchLocationSignal{index});
        game.session.Wait(1s);
        game.Render();
    }
    figures["residentMB"] = ResidentMegabytes();
    figures["texturesMB"] = static_cast<double>(game.session.GetRenderer().TextureBytes()) / Megabyte;
}

/// Scrolls the album's card sets and pages through the card view of a late game, frame by frame.
void AlbumFrame(MeasuredGame& game, benchmark::UserCounters& figures) {
    game.Launch();
    ReachLateAlbum(game);
    game.Run("open CollectionWindow; wait 1");
    game.Render();
    std::vector<double> frames;
    const auto stepFor = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            frames.push_back(Time([&] {
                game.session.Step();
                game.session.DrawFrame();
            }));
        }
    };
    for (int stroke = 0; stroke < 6; ++stroke) {
        game.Run(stroke % 2 == 0 ? "drag sets 0 900" : "drag sets 0 -900");
        stepFor(FramesPerSecond);
    }
    game.Run("tap AlbumSet[0]; until open CardViewWindow");
    for (int page = 0; page < 45; ++page) {
        game.Run("tap next");
        stepFor(FramesPerSecond / 4);
    }
    figures["median"] = Percentile(frames, 0.5);
    figures["p99"] = Percentile(frames, 0.99);
}

/// Scrolls a tournament's board up and down, frame by frame, the player's own row pinned while it is out of sight.
void TournamentBoardFrame(MeasuredGame& game, benchmark::UserCounters& figures) {
    game.Launch();
    game.Run(TournamentJoined);
    game.Run("tap tournamentButton; until visible StrawberryTournamentWindow/pinned; wait 1");
    game.Render();
    std::vector<double> frames;
    for (int stroke = 0; stroke < 8; ++stroke) {
        game.Run(stroke % 2 == 0 ? "drag rows 0 900" : "drag rows 0 -900");
        for (int frame = 0; frame < FramesPerSecond; ++frame) {
            frames.push_back(Time([&] {
                game.session.Step();
                game.session.DrawFrame();
            }));
        }
    }
    figures["rows"] = static_cast<double>(Screen::FindVisible("TournamentRecord").size());
    figures["median"] = Percentile(frames, 0.5);
    figures["p99"] = Percentile(frames, 0.99);
}

/// The teachers' wheel, spin after spin: the turn, and the won piece flying to her or the photo showing.
void TeachersWheelFrame(MeasuredGame& game, benchmark::UserCounters& figures) {
    constexpr int Spins = 4;
    constexpr int SecondsPerSpin = 8;
    game.Launch();
    game.Run("set data tEvent_SecretRoomRework true; set TeachersDayCoins 1000; open TeachersDayWindow");
    std::vector<double> frames;
    for (int spin = 0; spin < Spins; ++spin) {
        game.Run("until tappable spin; tap spin");
        for (int frame = 0; frame < SecondsPerSpin * FramesPerSecond; ++frame) {
            frames.push_back(Time([&] {
                game.session.Step();
                game.session.DrawFrame();
            }));
        }
        if (GetManager<IWindowManager>().IsOpen(WindowsList::PhotoWindow)) {
            game.Run("close PhotoWindow; wait 1");
        }
    }
    figures["median"] = Percentile(frames, 0.5);
    figures["p99"] = Percentile(frames, 0.99);
}

/// Every page of the album, the card view, the exchange, the calendar and the mail, each drawn.
void MemoryAfterAlbum(MeasuredGame& game, benchmark::UserCounters& figures) {
    game.Launch();
    ReachLateAlbum(game);
    for (const char* visit :
         {"open CollectionWindow; wait 1", "tap tab2; wait 1", "tap tab3; wait 1", "tap tab1; wait 1",
          "tap AlbumSet[0]; until open CardViewWindow", "tap card2; until open LargeCardView",
          "close LargeCardView; close CardViewWindow; tap exchange; until open DuplicateExchangeWindow",
          "tap offer1/info; until open DuplicateInfoWindow", "close DuplicateInfoWindow; close DuplicateExchangeWindow",
          "close CollectionWindow; open CollectionInfoPopup", "close CollectionInfoPopup; open ChestsLockedWindow",
          "close ChestsLockedWindow; open RewardCalendarWindow 6", "tap milestone4; wait 1",
          "close RewardCalendarWindow; open MailWindow; wait 1", "tap MailItem; wait 1", "close MailWindow; wait 1"}) {
        game.Run(visit);
        game.Render();
        if (std::string_view(visit).ends_with("until open CardViewWindow")) {
            for (int page = 0; page < 45; ++page) {
                game.Run("tap next; wait 0.1");
                game.Render();
            }
        }
    }
    figures["residentMB"] = ResidentMegabytes();
    figures["texturesMB"] = static_cast<double>(game.session.GetRenderer().TextureBytes()) / Megabyte;
}

/// The highest resident memory while it lives, looked at every few milliseconds from a thread of its own: between the
/// moments that a scenario looks, a frame's rasterising and drawing may take more for a while. What it is made of at
/// that moment too, and what was on screen then.
class HighestResident {
public:
    HighestResident()
        : _watch([this](const std::stop_token& stop) {
              while (!stop.stop_requested()) {
                  if (const double resident = ResidentMegabytes(); resident > _highest.load()) {
                      const MemoryParts parts = MemoryParts::Now();
                      const std::scoped_lock lock(_mutex);
                      _highest = resident;
                      _parts = parts;
                      _shownThen = _shown;
                  }
                  std::this_thread::sleep_for(5ms);
              }
          }) {}

    double Megabytes() const { return _highest.load(); }

    /// What the scenario shows from now on.
    void Showing(std::string what) {
        const std::scoped_lock lock(_mutex);
        _shown = std::move(what);
    }

    void NoteAtHighest(benchmark::UserCounters& figures) const {
        const std::scoped_lock lock(_mutex);
        figures["filesAtHighestMB"] = _parts.filesMB;
        figures["heapInUseAtHighestMB"] = _parts.heapInUseMB;
        figures["heapFreeAtHighestMB"] = _parts.heapFreeMB;
        if (std::getenv("HOLLYFEN_MEMORY_HIGHEST") != nullptr) {
            fmt::print(stderr, "The highest moment, {:.1f} MB, came with {} open\n", _highest.load(), _shownThen);
        }
    }

private:
    std::atomic<double> _highest{0.0};
    mutable std::mutex _mutex;
    MemoryParts _parts;
    std::string _shown;
    std::string _shownThen;
    std::jthread _watch;
};

/// Every window that opens by its key alone, one after another in one game, each drawn while it is open. The peak,
/// what is left after them, and what is left once nothing has shown them for a minute.
void MeasureEveryWindow(MeasuredGame& game, benchmark::UserCounters& figures) {
    std::vector<std::string> keys;
    for (const auto& file : std::filesystem::directory_iterator("assets/templates/Prefabs/UI/Windows")) {
        keys.push_back(file.path().stem().string());
    }
    std::ranges::sort(keys);
    HighestResident highest;
    double peak = 0.0;
    double texturesAtPeak = 0.0;
    MemoryParts atPeak;
    int opened = 0;
    for (const std::string& key : keys) {
        highest.Showing(key);
        try {
            game.Run(fmt::format("open {}; wait 1", key));
            game.Render();
            opened += GetManager<IWindowManager>().IsOpen(key) ? 1 : 0;
        } catch (const Error&) {
            // A window that needs more than its key is left out.
        }
        if (const double resident = ResidentMegabytes(); resident > peak) {
            peak = resident;
            texturesAtPeak = static_cast<double>(game.session.GetRenderer().TextureBytes()) / Megabyte;
            atPeak = MemoryParts::Now();
        }
        GetManager<IWindowManager>().CloseAllWindows();
        game.Run("wait 0.5");
    }
    Renderer& renderer = game.session.GetRenderer();
    figures["windows"] = opened;
    figures["peakMB"] = peak;
    figures["highestMB"] = highest.Megabytes();
    highest.NoteAtHighest(figures);
    figures["texturesAtPeakMB"] = texturesAtPeak;
    atPeak.NoteAtPeak(figures);
    figures["afterMB"] = ResidentMegabytes();
    figures["texturesAfterMB"] = static_cast<double>(renderer.TextureBytes()) / Megabyte;
    // The renderer's clock a minute on.
    const auto minuteOn = std::chrono::steady_clock::now() + 61s;
    for (int frame = 0; frame < 3; ++frame) {
        renderer.Prepare(game.session.DrawFrame(), minuteOn + std::chrono::seconds(frame));
    }
    figures["minuteLaterMB"] = ResidentMegabytes();
    figures["texturesMinuteLaterMB"] = static_cast<double>(renderer.TextureBytes()) / Megabyte;
}

void MemoryWithEveryWindow(MeasuredGame& game, benchmark::UserCounters& figures) {
    game.Launch();
    game.Run("unlock-collection; wait 1");
    MeasureEveryWindow(game, figures);
}

/// The same after every location and every page of the album.
void MemoryWithEveryWindowLate(MeasuredGame& game, benchmark::UserCounters& figures) {
    game.Launch();
    ReachLateAlbum(game);
    game.Run("tap toLocation; wait 1");
    for (int index = 0; index < LocationsController::TotalLocationsCount(); ++index) {
        Signals::Fire(SwitchLocationSignal{index});
        game.session.Wait(1s);
        game.Render();
    }
    game.Run("open CollectionWindow; wait 1; tap AlbumSet[0]; until open CardViewWindow");
    for (int page = 0; page < 45; ++page) {
        game.Run("tap next; wait 0.1");
        game.Render();
    }
    GetManager<IWindowManager>().CloseAllWindows();
    game.Run("wait 1");
    MeasureEveryWindow(game, figures);
}

void MemoryOverTenThousandSpins(MeasuredGame& game, benchmark::UserCounters& figures) {
    game.Launch();
    const auto spin = [&](int hundreds) {
        for (int batch = 0; batch < hundreds; ++batch) {
            game.Run("set Energy 100");
            QueueSpins(game, 100);
            for (int each = 0; each < 100; ++each) {
                game.Run("until idle");
                // A guide that begins on the way, as the slot event's does at the fourteenth spin, is tapped away as a
                // player would, and what it opens is closed with the rest.
                if (!Screen::FindVisible("closeHint").empty()) {
                    game.Run("tap closeHint; wait 2; until idle");
                }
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

[[maybe_unused]] const bool Registered = [] {
    // The launch and the memory come first, while the process is fresh.
    RegisterScenario("LaunchToMain", "500 ms", LaunchToMain);
    RegisterScenario("MemoryAfterAllLocations", "300 MB", MemoryAfterAllLocations);
    RegisterScenario("MemoryAfterAlbum", "300 MB", MemoryAfterAlbum);
    RegisterScenario("MemoryWithEveryWindow", "300 MB at the peak", MemoryWithEveryWindow);
    RegisterScenario("MemoryWithEveryWindowLate", "300 MB at the peak", MemoryWithEveryWindowLate);
    RegisterScenario("AutoSpinFrame", "median 0.5 ms, p99 2 ms", AutoSpinFrame);
    RegisterScenario("AlbumFrame", "p99 4 ms", AlbumFrame);
    RegisterScenario("TeachersWheelFrame", "p99 4 ms", TeachersWheelFrame);
    RegisterScenario("TournamentBoardFrame", "p99 4 ms", TournamentBoardFrame);
    RegisterScenario("BonusSpinFrame", "median 0.5 ms, p99 4 ms", BonusSpinFrame);
    RegisterScenario("QuizTypingFrame", "p99 4 ms", QuizTypingFrame);
    RegisterScenario("FrameAgainstReplay", "ratio 1.25, 40 draw calls", FrameAgainstReplay);
    RegisterScenario("Stepping", "800 times", Stepping);
    RegisterScenario("SessionStartToIdle", "10 s", SessionStartToIdle);
    RegisterScenario("MemoryOverTenThousandSpins", "within 2 %", MemoryOverTenThousandSpins);
    return true;
}();

}  // namespace
}  // namespace hollyfen

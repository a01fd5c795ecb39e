// The longest frame while a window opens or the location changes, each seen for the first time, and the main thread's
// own processor time in it, the kernel's part of that frame's processor time, the most page faults of the main thread
// in one frame, and the longest that a frame waited for the pictures of a thing that must appear whole. In
// milliseconds, but for the faults.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(name) static_cast<void>(name)
#endif

#include "bench/MeasuredGame.h"
#include "game/common/LocationSignals.h"
#include "game/framework/Signals.h"
#include "game/locations/LocationsController.h"
#include "platform/Device.h"

namespace hollyfen {
namespace {

struct Occasion {
    const char* name;
    /// Play commands: those that lead up to it, and those that are measured.
    const char* before;
    const char* measured;
};

constexpr std::array Occasions{
    Occasion{"FirstLocation", "wait 1", "tap toLocation"},
    Occasion{"Settings", "wait 1", "open SettingsWindow"},
    Occasion{"Avatars", "wait 1", "open AvatarsWindow"},
    Occasion{"Shop", "wait 1", "open InappShopWindow"},
    Occasion{"Purchases", "tap toLocation; until tappable purchasesButton", "tap purchasesButton"},
    Occasion{"Dialog", "tap toLocation; wait 1", "dialog 1 1"},
    Occasion{"GirlsFile", "tap toLocation; until tappable fileButton", "tap fileButton"},
    Occasion{"Chat", "give-photo 11; give-photo 12; give-photo 21; give-photo 41; give-photo 71; give-photo 101",
             "open ChatWindow"},
    Occasion{"Map", "set data MaxLocationIndex 13; relaunch; wait 1", "open LocationsSelectionWindow"},
    Occasion{"CardGame",
             "skip-stages 2 3; relaunch; set Money 100000000; tap toLocation; wait 1; tap purchasesButton; wait 1",
             "tap LocationPurchasesItemView[1]/buy; until open CardGameWindow"},
    Occasion{"Dice",
             "skip-stages 2 5; relaunch; set Money 100000000; tap toLocation; wait 1; tap purchasesButton; wait 1",
             "tap LocationPurchasesItemView[1]/buy; until open DiceGameWindow"},
    Occasion{"Dressing", "until tappable SpinButton; next-spin Dressing Dressing Dressing; tap SpinButton",
             "until open DressingSelectionWindow"},
    Occasion{"Raid", "until tappable SpinButton; next-spin Raid Raid Raid; tap SpinButton", "until tappable spot1"},
    Occasion{"Chest", "unlock-collection; wait 1", "open-chest 3; wait 3"},
    Occasion{"StarterPack",
             "until tappable SpinButton; set Energy 0; tap SpinButton; until open OutOfEnergyWindow; "
             "tap OutOfEnergyWindow/close; wait 0.6",
             "tap OutOfEnergyWindow/close; until open StarterPackWindow; wait 1"},
    Occasion{"PartyForThree", "unlock-collection; until tappable start_of_studies",
             "tap start_of_studies; until open PartyForThreeWindow; wait 1"},
    Occasion{"TeachersDay", "set data tEvent_SecretRoomRework true; set TeachersDayCoins 30; wait 1",
             "open TeachersDayWindow; until open TeachersDayWindow; wait 1"},
    Occasion{"SecretRoom", "set data tEvent_SecretRoomRework true; relaunch; relaunch; until tappable secretRoomButton",
             "tap secretRoomButton; wait 1"},
    Occasion{"Quiz",
             "set data tEvent_Vip1 true; set data MaxLocationIndex 1; relaunch; "
             "until tappable TrueFalseChestWindow/CloseButton; tap TrueFalseChestWindow/CloseButton; "
             "until tappable SpinButton; "
             "next-spin TrueOrFalse TrueOrFalse TrueOrFalse; tap SpinButton",
             "until open TrueFalseWindow; wait 1"},
    Occasion{"LocationOffer", "skip-stages 1 4; relaunch; until tappable locationOffer",
             "tap locationOffer; until open LocationOfferWindow; wait 1"},
    Occasion{"Mail", "wait 3; tap menuButton; until tappable MailOption",
             "tap MailOption; until open MailWindow; tap MailItem; wait 1"},
    Occasion{"TournamentBoard", TournamentJoined.data(),
             "tap tournamentButton; until visible StrawberryTournamentWindow/pinned; wait 1"},
    Occasion{"HackAttackChart",
             "set data tEvent_Vip1 true; start-pack AchievementPack0; until open AchievementPackWindow; "
             "tap AchievementPackWindow/buy; tap StoreSheet/confirm; until visible energyOverlay; relaunch +7300; "
             "until open HackAttackIntroWindow; tap next; tap next; tap next; until open HackAttackWindow; wait 1",
             "tap chartTab; until visible TournamentRecord; wait 1"},
    Occasion{"CandyTale", "wait 1", "open CandyTaleWindow; wait 1"},
    Occasion{"MasqueradeChest", "wait 1", "open HalloweenChestWindow; wait 2"},
    Occasion{"MasqueradeChances", "wait 1", "open HalloweenBigInfoWindow"},
    Occasion{"MasqueradeChestInfo", "wait 1", "open HalloweenSmallInfoWindow"},
    Occasion{"MasqueradePhoto", "wait 1", "open Girl3HalloweenWindow; wait 1"},
};

double ProcessorMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return Milliseconds(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec)).count();
}

/// The main thread's time in the kernel: page faults, memory given back, and the like, which callgrind does not count.
double KernelMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return Milliseconds(std::chrono::seconds(usage.ru_stime.tv_sec) + std::chrono::microseconds(usage.ru_stime.tv_usec))
        .count();
}

/// The main thread's page faults: fresh memory that the kernel maps in.
double PageFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return static_cast<double>(usage.ru_minflt + usage.ru_majflt);
}

/// Times every frame that is stepped while it lives: all of the main thread's work and waiting, texture uploads
/// included, but not the device's drawing. Under callgrind each frame's instructions are dumped apart, named by the
/// frame's number, so that the longest frame's own work can be read without the launch and the frames around it.
class FrameWatch final : public Owner {
public:
    /// With HOLLYFEN_STALL_FRAMES set, every watched frame's figures are written to the standard error, so that the
    /// busiest frame can be told and looked at under callgrind.
    static inline const bool TraceFrames = std::getenv("HOLLYFEN_STALL_FRAMES") != nullptr;

    FrameWatch(MeasuredGame& game, benchmark::UserCounters& figures) : _session(game.session), _figures(figures) {
        game.Render();
        static_cast<void>(game.session.GetRenderer().TakeWaitForWholes());
        CALLGRIND_DUMP_STATS_AT("before the frames watched");
        _session.onStepped.Add(*this, &FrameWatch::EndFrame);
        BeginFrame();
    }

private:
    void BeginFrame() {
        _start = std::chrono::steady_clock::now();
        _processorAtStart = ProcessorMilliseconds();
        _kernelAtStart = KernelMilliseconds();
        _faultsAtStart = PageFaults();
    }

    void EndFrame() {
        Renderer& renderer = _session.GetRenderer();
        renderer.Prepare(_session.DrawFrame(), _start);
        KeepGreatest("longest", Milliseconds(std::chrono::steady_clock::now() - _start).count());
        KeepGreatest("waitedWhole", Milliseconds(renderer.TakeWaitForWholes()).count());
        const double processor = ProcessorMilliseconds() - _processorAtStart;
        if (processor > _figures["processor"].value) {
            _figures["processor"] = processor;
            _figures["kernel"] = KernelMilliseconds() - _kernelAtStart;
        }
        KeepGreatest("faults", PageFaults() - _faultsAtStart);
        ++_frames;
        if (TraceFrames) {
            fmt::print(stderr, "frame {}: {:.2f} ms, processor {:.2f}, kernel {:.2f}, faults {}, from {:.6f}\n",
                       _frames, Milliseconds(std::chrono::steady_clock::now() - _start).count(), processor,
                       KernelMilliseconds() - _kernelAtStart, PageFaults() - _faultsAtStart,
                       std::chrono::duration<double>(_start.time_since_epoch()).count());
        }
        CALLGRIND_DUMP_STATS_AT(fmt::format("frame {}", _frames).c_str());
        // The workers get the time that they would have at the real pace.
        if (renderer.IsRasterising()) {
            std::this_thread::sleep_until(_start + PlaySession::FrameTime);
        }
        BeginFrame();
    }

    void KeepGreatest(const std::string& figure, double value) {
        _figures[figure] = std::max(_figures[figure].value, value);
    }

    PlaySession& _session;
    benchmark::UserCounters& _figures;
    std::chrono::steady_clock::time_point _start;
    double _processorAtStart = 0.0;
    double _kernelAtStart = 0.0;
    double _faultsAtStart = 0.0;
    int _frames = 0;
};

/// The summer quest's windows, each opened for the first time.
void OpenSummerQuest(MeasuredGame& game, benchmark::UserCounters& figures, int window) {
    game.Run(SummerQuestDue);
    const auto measure = [&](int step, std::string_view commands) {
        if (step == window) {
            const FrameWatch watch(game, figures);
            game.Run(commands);
            game.session.Wait(1s);
        } else {
            game.Run(commands);
        }
    };
    measure(0, SummerQuestIntro);
    measure(1, "tap play; until open BonusSlotMachineWindow");
    measure(2, "tap info; until open SummerQuestInfoWindow");
    game.Run("close SummerQuestInfoWindow; set Money 100000000");
    for (int spin = 0; spin < 14; ++spin) {
        game.Run("next-bonus-spin Anchor Anchor Circle");
    }
    game.Run("hold spinButton 1.2; until visible puzzle");
    measure(3, "until open SummerQuestMapWindow; until open BonusSlotMachineDialog");
    measure(4, "tap BonusSlotMachineDialog; until tappable collect; wait 0.6; tap collect; until open MapPopup");
    game.Run("wait 5; tap MapPopup; until closed MapPopup; tap questMap; until open SummerQuestMapWindow");
    measure(5, "tap chest2; until open SummerChestInfoPopup");
}

void Arrive(const Occasion& occasion, MeasuredGame& game, benchmark::UserCounters& figures) {
    game.Run(occasion.before);
    const FrameWatch watch(game, figures);
    game.Run(occasion.measured);
    game.session.Wait(1s);
}

void VisitAllLocations(MeasuredGame& game, benchmark::UserCounters& figures) {
    game.Run("set data MaxLocationIndex 14; relaunch; tap toLocation; wait 1");
    const FrameWatch watch(game, figures);
    for (int index = 1; index < LocationsController::TotalLocationsCount(); ++index) {
        Signals::Fire(SwitchLocationSignal{index});
        game.session.Wait(1s);
    }
}

void OpenLateAlbum(MeasuredGame& game, benchmark::UserCounters& figures) {
    ReachLateAlbum(game);
    game.Run("wait 1");
    const FrameWatch watch(game, figures);
    game.Run("open CollectionWindow");
    game.session.Wait(1s);
}

/// The masquerade's window, which on any other day would close at once: a debug build keeps it open.
void OpenMasquerade(MeasuredGame& game, benchmark::UserCounters& figures) {
    Device::Current().isDebugBuild = true;
    game.Run("wait 1");
    const FrameWatch watch(game, figures);
    game.Run("open HalloweenEventWindow");
    game.session.Wait(1s);
}

/// The masquerade's window from its button, on a Wednesday of its run, once the spins that open it have been made: a
/// second after the button has come.
void OpenMasqueradeOnItsDay(MeasuredGame& game, benchmark::UserCounters& figures) {
    constexpr int SpinsToOpen = 121;
    constexpr int CandyTaleSpin = 14;
    game.Run("clock +187200");
    for (int spin = 1; spin <= SpinsToOpen; ++spin) {
        game.Run("next-spin Money Wallet Energy; until tappable SpinButton; tap SpinButton; until idle");
        if (spin == CandyTaleSpin) {
            game.Run(
                "until tappable closeHint; tap closeHint; until open CandyTaleWindow; "
                "until tappable CandyTaleWindow/close; tap CandyTaleWindow/close; until closed CandyTaleWindow");
        }
        if (spin % 10 == 4) {
            game.Run("set Energy 40");
        }
    }
    game.Run("until tappable masqueradeButton; wait 1");
    const FrameWatch watch(game, figures);
    game.Run("tap masqueradeButton; until open HalloweenEventWindow");
    game.session.Wait(1s);
}

/// A slot event's window shows only from the fourteenth spin, once its own has been seen.
void OpenSlotEvent(MeasuredGame& game, benchmark::UserCounters& figures) {
    constexpr int SpinsToShow = 14;
    for (int spin = 0; spin < SpinsToShow; ++spin) {
        game.Run("next-spin Money Wallet Energy; until tappable SpinButton; tap SpinButton; until idle");
    }
    game.Run(
        "until tappable closeHint; tap closeHint; until open CandyTaleWindow; "
        "until tappable CandyTaleWindow/close; tap CandyTaleWindow/close; until closed CandyTaleWindow; wait 1");
    const FrameWatch watch(game, figures);
    game.Run("open SlotEventWindow");
    game.session.Wait(1s);
}

/// The quest's map of gifts, from the tournament's board.
void OpenTournamentQuestMap(MeasuredGame& game, benchmark::UserCounters& figures) {
    game.Run(TournamentJoined);
    game.Run("tap tournamentButton; until visible StrawberryTournamentWindow/pinned; wait 1");
    const FrameWatch watch(game, figures);
    game.Run("tap map; until open StrawberryQuestMapWindow; wait 1");
}

void Register(const std::string& name, const Scenario& scenario) {
    RegisterScenario("Stall/" + name, "8 ms in a calm run, processor 4 ms",
                     [scenario](MeasuredGame& game, benchmark::UserCounters& figures) {
                         game.Launch();
                         scenario(game, figures);
                     });
}

[[maybe_unused]] const bool Registered = [] {
    Register("AllLocations", VisitAllLocations);
    Register("LateAlbum", OpenLateAlbum);
    for (const auto& [window, name] : {std::pair{0, "SummerQuestIntro"},
                                       {1, "BonusSlotMachine"},
                                       {2, "SummerQuestInfo"},
                                       {3, "SummerQuestMap"},
                                       {4, "SummerQuestPuzzle"},
                                       {5, "SummerChestInfo"}}) {
        Register(name, [window](MeasuredGame& game, benchmark::UserCounters& figures) {
            OpenSummerQuest(game, figures, window);
        });
    }
    Register("Masquerade", OpenMasquerade);
    Register("MasqueradeOnItsDay", OpenMasqueradeOnItsDay);
    Register("SlotEvent", OpenSlotEvent);
    Register("TournamentQuestMap", OpenTournamentQuestMap);
    for (const Occasion& occasion : Occasions) {
        Register(occasion.name, std::bind_front(Arrive, occasion));
    }
    return true;
}();

}  // namespace
}  // namespace hollyfen

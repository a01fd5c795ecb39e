#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "core/text/Strings.h"
#include "game/framework/windows/WindowsManager.h"
#include "game/tutorial/TutorialStep.h"
#include "game/tutorial/ui/TutorialComponent.h"
#include "game/tutorial/ui/highlights/GuideControls.h"
#include "play/PlayCommand.h"
#include "play/PlaySession.h"
#include "play/Screen.h"

namespace hollyfen {
namespace {

/// A game that has not come to rest on the main screen for this long never will.
constexpr Seconds LongestExcursion = 10min;
/// A relaunch clears every lock, so one that came later than this into an excursion could hide a dead end.
constexpr Seconds LatestRelaunch = 45s;

/// A control never tapped has an appeal of 1, which wears off down to these.
constexpr float LeastAppeal = 0.02F;
constexpr float FavouriteAppeal = 0.15F;
/// The controls that move the game on.
constexpr std::array Favourites{"spinButton", "purchasesButton", "buy", "play", "collect", "confirm"};

/// How often a move is to take the way out. Games get the time to be played to their end.
constexpr float LeavingShare = 0.2F;
constexpr float GameLeavingShare = 0.005F;
constexpr Seconds LongestGame = 2min;
constexpr std::array Games{"CardGameWindow", "DiceGameWindow", "DialogWindow"};

/// The one error that the game is meant to log while the network is down.
constexpr std::string_view OutageError = "Unable to get account info: The server cannot be reached";

bool IsAmong(const auto& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

/// The guide on the screen, so that a dead end names the step and the control that it waits for.
std::string GuideOnScreen() {
    const TutorialStep* step = RunningStep();
    const std::string events = GuideControls::Report();
    if (step == nullptr && events.empty()) {
        return "no guide is running";
    }
    return fmt::format("guide: step {}; events: {}", step != nullptr ? step->Name() : "none",
                       events.empty() ? "none" : events);
}

bool IsWayOut(const Screen::Control& control) {
    return control.node->Name() == "close" || control.node->Name() == "back";
}

/// Plays with no plan but curiosity: the less it has tapped a control, the likelier it is to. It has chance of its
/// own, so that its choices take no draws away from the game.
class Monkey {
public:
    Monkey(PlaySession& session, bool rough)
        : _session(session),
          _chance(~session.Options().seed + static_cast<std::uint64_t>(session.Elapsed().count())),
          _rough(rough),
          _lastOffer(session.Elapsed()),
          _lastRest(session.Elapsed()) {}

    void Play(Seconds duration) {
        const Seconds end = _session.Elapsed() + duration;
        while (_session.Elapsed() < end) {
            const std::vector<Screen::Control> controls = Screen::Controls();
            Observe(controls);
            Act(controls);
            _session.Wait(Chance(0.1F) ? Between(1.0F, 5.0F) : Between(0.0F, 0.6F));
            _session.DrawFrame();
            CheckLog();
            if (Device::Current().quitRequested) {
                _session.Launch();
            }
        }
        _session.SetOnline(true);
        fmt::print("monkey: {} relaunches; windows: {}\n", _relaunches,
                   Join(std::vector(_windowsSeen.begin(), _windowsSeen.end()), " "));
    }

private:
    bool Chance(float share) { return _chance.NextFraction() < share; }
    Seconds Between(float least, float most) { return Seconds(Lerp(least, most, _chance.NextFraction())); }
    Vec2 Anywhere() { return Stage::Current().View().At({_chance.NextFraction(), _chance.NextFraction()}); }
    Seconds Since(Seconds moment) const { return _session.Elapsed() - moment; }

    /// Notes where the game is, and throws at a dead end.
    void Observe(const std::vector<Screen::Control>& controls) {
        const auto* windows = ManagersHolder::TryGetManager<WindowsManager>();
        const std::vector<std::string> open = windows != nullptr ? windows->OpenKeys() : std::vector<std::string>{};
        _windowsSeen.insert(open.begin(), open.end());
        _isInGame = !open.empty() && IsAmong(Games, open.back()) && Since(_lastRest) < LongestGame;
        if (!controls.empty()) {
            _lastOffer = _session.Elapsed();
            if (open.empty() && _session.IsIdle()) {
                _lastRest = _session.Elapsed();
            }
        }
        if (Since(_lastOffer) > PlaySession::Patience) {
            throw Error("for a minute the screen has offered nothing to tap; " + GuideOnScreen());
        }
        if (Since(_lastRest) > LongestExcursion) {
            throw Error("for ten minutes the game has not come to rest on the main screen; " + GuideOnScreen());
        }
    }

    void Act(const std::vector<Screen::Control>& controls) {
        if (_rough && Chance(0.015F)) {
            Disturb();
        } else if (Chance(0.88F)) {
            TapOneOf(controls);
        } else if (Chance(0.5F)) {
            const Vec2 from = Anywhere();
            Log::Info("[Monkey] drag");
            _session.Drag(from, Chance(0.7F) ? Vec2{-from.x, from.y} : Anywhere());
        } else if (Chance(0.7F)) {
            Log::Info("[Monkey] tap anywhere");
            _session.Tap(Anywhere());
        } else {
            const std::string_view command = Chance(0.5F) ? "key Escape" : "type ñ<b>7";
            Log::Info("[Monkey] {}", command);
            PlayCommands::Run(_session, command);
        }
    }

    float Appeal(const Screen::Control& control) {
        if (IsWayOut(control)) {
            return 0.0F;
        }
        const float novelty = 1.0F / static_cast<float>(1 + _taps[control.node->Path()]);
        return std::max(novelty, IsAmong(Favourites, control.node->Name()) ? FavouriteAppeal : LeastAppeal);
    }

    /// Null when it would rather watch.
    const Screen::Control* Choose(const std::vector<Screen::Control>& controls) {
        const auto wayOut = std::ranges::find_if(controls, IsWayOut);
        if (wayOut != controls.end() && Chance(_isInGame ? GameLeavingShare : LeavingShare)) {
            return &*wayOut;
        }
        float total = LeastAppeal;
        for (const Screen::Control& control : controls) {
            total += Appeal(control);
        }
        float roll = total * _chance.NextFraction();
        for (const Screen::Control& control : controls) {
            roll -= Appeal(control);
            if (roll < 0.0F) {
                return &control;
            }
        }
        return nullptr;
    }

    void TapOneOf(const std::vector<Screen::Control>& controls) {
        if (const Screen::Control* control = Choose(controls)) {
            Log::Info("[Monkey] tap {}", control->node->Path());
            ++_taps[control->node->Path()];
            _session.Tap(control->point, Chance(0.05F) ? 1.5s : 0.05s);
        }
    }

    void CheckLog() {
        for (const std::string& error : _session.TakeErrors()) {
            if (!_rough || error != OutageError) {
                throw Error("the game logged an error: " + error);
            }
        }
    }

    void Disturb() {
        if (Chance(0.7F)) {
            _session.SetOnline(Chance(0.7F));
            Log::Info("[Monkey] online {}", Device::Current().isOnline);
        } else if (Since(_lastRest) < LatestRelaunch) {
            const std::string command = fmt::format("relaunch +{}", _chance.NextInt(0, 100'000));
            Log::Info("[Monkey] {}", command);
            PlayCommands::Run(_session, command);
            ++_relaunches;
        }
    }

    PlaySession& _session;
    SeededRandom _chance;
    bool _rough;
    Seconds _lastOffer;
    Seconds _lastRest;
    std::map<std::string, int> _taps;
    std::set<std::string> _windowsSeen;
    bool _isInGame = false;
    int _relaunches = 0;
};

void RunMonkey(PlaySession& session, PlayArguments& arguments) {
    const Seconds duration = arguments.Time();
    Monkey(session, !arguments.IsEmpty() && arguments.Either("rough", "gentle")).Play(duration);
}

const PlayCommands commands{
    {"monkey", "SECONDS [rough]", "plays at random; a rough one also relaunches and pulls the network", RunMonkey},
};

}  // namespace
}  // namespace hollyfen

#include "play/PlayCommand.h"
#include "play/PlaySession.h"
#include "play/Screen.h"

namespace hollyfen {
namespace {

/// Plays with no plan at all. It has chance of its own, so that its choices take no draws away from the game.
class Monkey {
public:
    Monkey(PlaySession& session, bool rough) : _session(session), _chance(~session.Options().seed), _rough(rough) {}

    void Play(Seconds duration) {
        const Seconds end = _session.Elapsed() + duration;
        Seconds lastOffer = _session.Elapsed();
        while (_session.Elapsed() < end) {
            const std::vector<Screen::Control> controls = Screen::Controls();
            if (!controls.empty()) {
                lastOffer = _session.Elapsed();
            } else if (_session.Elapsed() - lastOffer > PlaySession::Patience) {
                throw Error("for a minute the screen has offered nothing to tap");
            }
            Act(controls);
            _session.Wait(Chance(0.1F) ? Between(1.0F, 5.0F) : Between(0.0F, 0.6F));
            _session.DrawFrame();
            CheckLog();
            if (Device::Current().quitRequested) {
                _session.Launch();
            }
        }
        _session.SetOnline(true);
    }

private:
    bool Chance(float share) { return _chance.NextFraction() < share; }
    Seconds Between(float least, float most) { return Seconds(Lerp(least, most, _chance.NextFraction())); }
    Vec2 Anywhere() { return Stage::Current().View().At({_chance.NextFraction(), _chance.NextFraction()}); }

    void Act(const std::vector<Screen::Control>& controls) {
        if (_rough && Chance(0.02F)) {
            Disturb();
        } else if (!controls.empty() && Chance(0.8F)) {
            const auto& control =
                controls[static_cast<std::size_t>(_chance.NextInt(0, static_cast<int>(controls.size())))];
            Log::Info("[Monkey] tap {}", control.node->Path());
            _session.Tap(control.point, Chance(0.05F) ? 1.5s : 0.05s);
        } else if (Chance(0.5F)) {
            const Vec2 from = Anywhere();
            Log::Info("[Monkey] drag");
            _session.Drag(from, Chance(0.7F) ? Vec2{-from.x, from.y} : Anywhere());
        } else if (Chance(0.7F)) {
            Log::Info("[Monkey] tap anywhere");
            _session.Tap(Anywhere());
        } else {
            PlayCommands::Run(_session, Chance(0.5F) ? "key Escape" : "type ñ<b>7");
        }
    }

    /// The game is right to report the outages that a rough monkey causes.
    void CheckLog() {
        for (const std::string& error : _session.TakeErrors()) {
            if (!_rough || !error.ends_with("The server cannot be reached")) {
                throw Error("the game logged an error: " + error);
            }
        }
    }

    void Disturb() {
        if (Chance(0.7F)) {
            _session.SetOnline(Chance(0.7F));
            Log::Info("[Monkey] online {}", Device::Current().isOnline);
        } else {
            PlayCommands::Run(_session, fmt::format("relaunch +{}", _chance.NextInt(0, 100'000)));
        }
    }

    PlaySession& _session;
    SeededRandom _chance;
    bool _rough;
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

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Application.h"
#include "core/Log.h"
#include "engine/draw/DrawList.h"
#include "engine/render/Display.h"
#include "play/Activity.h"

namespace hollyfen {

struct PlayOptions {
    LaunchOptions launch;
    std::uint64_t seed = 1;
    DateTime now{2026, 3, 2, 10, 0, 0};
    Vec2 screenSize{1280.0F, 720.0F};
    /// Privacy is accepted, the tutorial and its scripted spins are done, and a launch steps on to the main screen.
    bool skipIntro = false;
    /// The game is not started: the stage is empty but for what is shown on it.
    bool bare = false;
    /// The workers' jobs are done on their threads, as in the game, so the run does not repeat exactly.
    bool threads = false;
    /// Lines below this level are left out of standard error.
    std::optional<LogLevel> logFrom = LogLevel::Info;
};

/// The real game, stepped in simulated time with no window. Its clock and its chance go on across relaunches.
class PlaySession final : public Owner {
public:
    static constexpr Seconds FrameTime{1.0 / 60.0};
    static constexpr Seconds Patience = 60s;

    explicit PlaySession(PlayOptions options);

    /// Starts the game, after quitting the one that runs.
    void Launch();
    /// Quits the normal way. Nothing can be stepped until the next launch.
    void Quit();
    bool IsRunning() const { return _application.has_value(); }

    /// The simulated time stepped so far, over all launches.
    Seconds Elapsed() const { return _elapsed; }

    void Step(int frames = 1);
    void Wait(Seconds time);
    /// Steps until the condition holds; throws "still waiting for <what>" when patience runs out.
    void Until(const std::string& what, const std::function<bool()>& condition);

    /// A press and a release at a world point, `hold` apart.
    void Tap(Vec2 point, Seconds hold = 50ms);
    void Drag(Vec2 from, Vec2 to);

    /// Whether no spin, overlay or lock is under way.
    bool IsIdle() const { return _activity && _activity->IsIdle(); }

    /// The text takes the place of the shipped configuration, at later starts too.
    void ReplaceConfig(const std::string& name, std::string text);

    void SetOnline(bool online);
    void SetScreenSize(Vec2 pixels);
    ManualClock& GetClock() { return _clock; }
    PlayOptions& Options() { return _options; }

    /// The frame as it is now.
    const DrawList& DrawFrame();
    /// Starts a graphics device at the first call.
    Renderer& GetRenderer();

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();
    /// Throws the first of them, if there is one.
    void FailOnLoggedError();

    /// Raised when a launch has its services, before its first frame.
    Event<> onLaunching;
    /// Raised after every frame.
    Event<> onStepped;

private:
    void OnSceneLoaded(const std::string& name);
    void WriteReplacedConfigs() const;
    void OnLog(LogLevel level, std::string_view line);

    PlayOptions _options;
    std::vector<std::string> _errors;
    Log::Capture _capture;
    ManualClock _clock;
    SeededRandom _random;
    Seconds _elapsed{};
    std::map<std::string, std::string> _replacedConfigs;
    bool _online = true;
    std::optional<Application> _application;
    std::optional<Activity> _activity;
    DrawList _list;
    std::optional<Display> _display;
};

}  // namespace hollyfen

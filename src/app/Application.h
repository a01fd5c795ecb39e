#pragma once

#include <filesystem>
#include <string>

#include "app/ServerAccess.h"
#include "core/math/Random.h"
#include "core/time/Clock.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "game/debug/DebugOptions.h"
#include "platform/Platform.h"

namespace hollyfen {

struct LaunchOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path assetFolder;
    /// "local" for the embedded server, "none", or a URL.
    std::string server = "local";
    /// Does the workers' jobs on the main thread, so that a run can be repeated exactly.
    bool repeatable = false;
    /// Opens what only developers may use: the options panel, test keys and the server's debug commands.
    bool developer = false;
    /// Without one, links are not opened.
    Links::Opener openLink;
};

/// One launch of the game: its services, its engine and its managers, from the first scene to the quit. It has no
/// window and no loop; whoever owns it hands in time, chance and input, and draws the stage or not.
class Application {
public:
    static constexpr const char* FirstScene = "Boot";

    /// Throws when the assets, the data folder or the server's address cannot be used.
    Application(const LaunchOptions& options, Clock& clock, RandomSource& random);
    /// Ends the game as a crash would, unless `Quit` came first.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void Start() { _engine.GetStage().LoadScene(FirstScene); }
    void Step(Seconds elapsed);
    /// Tells the game that it is about to end, which makes it save.
    void Quit();

    Engine& GetEngine() { return _engine; }

private:
    Ambient<Clock>::Scope _clock;
    Ambient<RandomSource>::Scope _random;
    Installed<Assets> _assets;
    Scheduler _scheduler;
    Platform _platform;
    ServerAccess _server;
    Installed<DebugOptions> _debugOptions;
    Engine _engine{_scheduler};
};

}  // namespace hollyfen

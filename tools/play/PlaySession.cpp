/*
 * Drives the game frame by frame on a manual clock, with waits, taps and drags all passing through
 * Step. Launch builds the application and OnSceneLoaded hooks into each run as its scenes appear.
 * Options, clock, random source, replaced configurations and the online flag belong to the session
 * and outlast a relaunch, while the application and its activity go with Quit.
 */
#include "play/PlaySession.h"

#include <cmath>
#include <thread>

#include "engine/templates/Prefab.h"
#include "engine/ui/DrawScene.h"
#include "game/common/StartupSignals.h"
#include "game/framework/DataStorage.h"
#include "game/framework/Signals.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/windows/WindowsManager.h"
#include "game/locations/LocationsController.h"
#include "game/startup/ui/loading/GameEntry.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialSpinResultProvider.h"
#include "play/Screen.h"
#include "play/commands/Arranged.h"

namespace hollyfen {
namespace {

constexpr int DragFrames = 10;

/// A server in another process answers in real time, so the game must not run ahead of it.
bool IsRemote(const std::string& server) {
    return server.find("://") != std::string::npos;
}

// Needs the DataStorage manager, so it runs on SaveLoadedSignal, when the save has been read.
void FinishTutorial() {
    DataStorage& storage = GetManager<DataStorage>();
    storage.PutData(LocationsController::VideoShowedKey, true);
    storage.PutData(TutorialController::TutorialCompletedKey, true);
    storage.PutData(TutorialSpinResultProvider::TutorialSpinIndex, TutorialSpinResultProvider::ScriptedSpinCount);
    for (const char* tripleHint : {"Raid", "Dressing", "Jackpot", "TrueFalse"}) {
        storage.PutData(std::string(TutorialController::EventPrefix) + tripleHint, true);
    }
}

/// The least that templates and windows need.
void SetUpBareStage() {
    ManagersHolder::Create<SignalSystem>();
    TemplateLibrary::Current().Define("Bare", R"(<WindowsManager windowRoot="#self" anchor="fill" order="100"/>)");
    Prefab::Parse("Bare").Instantiate<WindowsManager>(Stage::Current().Root()).Init();
}

}  // namespace

// Members are built in the order the class declares them. The options and the error list stand
// before the capture, whose callback uses both, and the clock and random source read the options
// already moved in.
PlaySession::PlaySession(PlayOptions options)
    : _options(std::move(options)),
      _capture([this](LogLevel level, std::string_view line) { OnLog(level, line); }),
      _clock(_options.now),
      _random(_options.seed) {
    _options.launch.repeatable = !_options.threads;
}

void PlaySession::Launch() {
    Quit();
    _application.emplace(_options.launch, _clock, _random);
    Stage::Current().SetScreen(_options.screenSize);
    Device::Current().isOnline = _online;
    onLaunching.Raise();
    // A bare launch returns before the scene hook is added, so no activity is made and IsIdle
    // stays false.
    if (_options.bare) {
        SetUpBareStage();
        return;
    }
    // Added before Start so that no scene load goes unseen.
    Stage::Current().onSceneLoaded.Add(*this, &PlaySession::OnSceneLoaded);
    _application->Start();
    if (_options.skipIntro) {
        StoredSettings::Current().SetInt(GameEntry::PrivacyPolicyKey, 1);
        // Offline, or after a fault, the start-up may stop to ask the player something.
        Until("the main screen", [] { return Stage::Current().SceneName() == "Main" || !Screen::Controls().empty(); });
    }
}

void PlaySession::Quit() {
    if (_application) {
        _application->Quit();
        // The activity is subscribed on this run's bus, so it goes while the application still
        // exists.
        _activity.reset();
        _application.reset();
    }
}

void PlaySession::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Tested on each frame, since a handler of onStepped may quit the game midway.
        if (!_application) {
            throw Error("the game has quit");
        }
        // The clock counts whole ticks, so the frame time is rounded for it, while _elapsed adds
        // it unrounded.
        _clock.Advance(std::chrono::round<TimeSpan::Duration>(FrameTime));
        _elapsed += FrameTime;
        _application->Step(FrameTime);
        onStepped.Raise();
        if (IsRemote(_options.launch.server)) {
            // The sleep comes on top of the time the frame took, so the run is never faster than
            // real time.
            std::this_thread::sleep_for(FrameTime);
        }
    }
}

void PlaySession::Wait(Seconds time) {
    // Rounds to the nearest frame: 50 ms gives 3 frames, and 5 ms gives none.
    Step(static_cast<int>(std::lround(time / FrameTime)));
}

void PlaySession::Until(const std::string& what, const std::function<bool()>& condition) {
    // The condition is tested before the first step, so one that already holds costs no frame.
    // Patience is counted in simulated time, about 3600 frames.
    for (Seconds waited{}; !condition(); waited += FrameTime) {
        if (waited >= Patience) {
            throw Error("still waiting for " + what);
        }
        Step();
    }
}

void PlaySession::Tap(Vec2 point, Seconds hold) {
    Input::Current().PressPointer(point);
    Wait(hold);
    Input::Current().ReleasePointer(point);
    // Gives the game a frame to handle the release before the caller goes on.
    Step();
}

void PlaySession::Drag(Vec2 from, Vec2 to) {
    Input::Current().PressPointer(from);
    for (int frame = 1; frame <= DragFrames; ++frame) {
        Step();
        // The cast avoids integer division, which would give 0 until the last move. From x = 0 to
        // 100 the pointer goes to 10, 20 and so on up to 100, with a step before each move so that
        // the press gets a frame of its own.
        Input::Current().MovePointer(Lerp(from, to, static_cast<float>(frame) / DragFrames));
    }
    Input::Current().ReleasePointer(to);
    Step();
}

void PlaySession::ReplaceConfig(const std::string& name, std::string text) {
    // Kept in the session as well, because OnSceneLoaded has the whole map written again for each
    // new run.
    _replacedConfigs[name] = std::move(text);
    WriteReplacedConfigs();
}

void PlaySession::WriteReplacedConfigs() const {
    for (const auto& [name, text] : _replacedConfigs) {
        GetManager<ConfigManager>().SetLocalConfig(name, text);
    }
}

void PlaySession::SetOnline(bool online) {
    // Remembered even when no game runs, for Launch to pass on to the next device.
    _online = online;
    if (_application) {
        Device::Current().isOnline = online;
    }
}

void PlaySession::SetScreenSize(Vec2 pixels) {
    _options.screenSize = pixels;
    // The display was made for the old size. GetRenderer builds another when next asked, and
    // references it gave out earlier are no longer valid.
    _display.reset();
    Stage::Current().SetScreen(pixels);
}

const DrawList& PlaySession::DrawFrame() {
    // Each call reuses the same list, so a caller must not count on an earlier frame staying in
    // it.
    DrawScene(Stage::Current(), _list);
    return _list;
}

Renderer& PlaySession::GetRenderer() {
    if (!_display) {
        _display.emplace(Display::Kind::Offscreen, _options.screenSize);
    }
    return _display->GetRenderer();
}

std::vector<std::string> PlaySession::TakeErrors() {
    return std::exchange(_errors, {});
}

void PlaySession::FailOnLoggedError() {
    // Takes the whole list, so errors after the first are dropped unreported.
    if (const auto errors = TakeErrors(); !errors.empty()) {
        throw Error("the game logged an error: " + errors.front());
    }
}

void PlaySession::OnSceneLoaded(const std::string& name) {
    // The loading scene has just made the bus of a new run.
    if (name == "LoadingScreen") {
        // Replaces the activity of an earlier run, so the flags start out false on the new bus.
        _activity.emplace();
        Signals::Subscribe<SaveLoadedSignal>(*this, &PlaySession::WriteReplacedConfigs);
        if (_options.skipIntro) {
            Signals::Subscribe<SaveLoadedSignal>(*this, FinishTutorial);
        }
    }
    // The managers are all built, and nothing has spun yet.
    if (name == "Main") {
        ArrangeSpins();
        ArrangeBonusSpins();
    }
}

void PlaySession::OnLog(LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) {
        // Errors are kept whatever logFrom says; it governs only what reaches standard error, and
        // when unset nothing does.
        _errors.emplace_back(line);
    }
    if (_options.logFrom && level >= *_options.logFrom) {
        Log::WriteToStandardError(level, line);
    }
}

}  // namespace hollyfen

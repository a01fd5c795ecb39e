/*
 * Builds the services, runs the game one frame at a time and takes it down in a fixed order. The
 * members are built in the order the header declares them, so the assets and the platform stand
 * before the server access that needs them.
 */
#include "app/Application.h"

#include "game/framework/ManagersHolder.h"

namespace hollyfen {
namespace {

Device DeviceFor(const LaunchOptions& options) {
    Device device = Device::Detect(options.dataFolder);
    device.isDebugBuild = options.developer;
    return device;
}

}  // namespace

Application::Application(const LaunchOptions& options, Clock& clock, RandomSource& random)
    : _clock(clock),
      _random(random),
      _assets(options.assetFolder),
      _platform(DeviceFor(options), options.openLink),
      _server(options.server, clock) {
    _scheduler.SetWorkersInline(options.repeatable);
}

Application::~Application() {
    // Views go before the managers that they use, and both before the services.
    _engine.GetStage().Root().DestroyChildren();
    _scheduler.CancelAll();
    ManagersHolder::Clear();
}

void Application::Step(Seconds elapsed) {
    // Answers that have arrived reach the game before its frame runs.
    _server.Deliver();
    _engine.Step(elapsed);
}

void Application::Quit() {
    _engine.GetStage().NotifyQuit();
}

}  // namespace hollyfen

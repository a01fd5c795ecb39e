/*
 * Creates the connection to the game server, retries until it succeeds, and only then registers it
 * for the rest of the game. Later starts reuse the same `NakamaServer` through `ReInit`.
 */
#include "game/server/ServerConnector.h"

#include "core/Log.h"
#include "core/async/Wait.h"
#include "game/server/ApplicationUpdatesManager.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"

namespace hollyfen {
namespace {

// The retry message in `ConnectToServer` spells out this delay as fixed text, so change both
// together.
constexpr Seconds RetryDelay = 1s;

}  // namespace

ServerAddress ProductionServer() {
    const BuildSettings& settings = BuildSettings::Current();
    return {settings.serverScheme, settings.productionHost, settings.serverPort};
}

ServerAddress DevelopmentServer() {
    const BuildSettings& settings = BuildSettings::Current();
    return {settings.serverScheme, settings.developmentHost, settings.serverPort};
}

// The running check must come first: `_server` is already set during the first attempt, and
// testing it alone would call `ReInit` on a connection still being made. A restart ignores
// `loginType`.
void ServerConnector::Start(LoginType loginType) {
    if (_connecting.IsRunning()) {
        return;
    }
    if (_server) {
        _server->ReInit();
    } else {
        _connecting = ConnectToServer(loginType);
    }
}

Task<> ServerConnector::ConnectToServer(LoginType loginType) {
    const Device& device = Device::Current();
    _server = std::make_unique<NakamaServer>(
        device.isDebugBuild ? DevelopmentServer() : ProductionServer(), BuildSettings::Current().serverKey,
        NakamaServer::Login{.deviceIdentifier = device.identifier, .type = loginType});
    while (!co_await _server->Connect()) {
        Log::Write(ConnectionFailureLevel(), fmt::format("Server connect exeption {};", "no connection"));
        Log::Write(ConnectionFailureLevel(), "Try reconnect after 1 sec");
        co_await DelayRealTime(RetryDelay);
    }
    ManagersHolder::AddManager(*_server);
    // Not awaited, so a slow write does not hold up the start. `WriteVersion` catches its own
    // errors because nobody else would see them.
    WriteVersion();
}

Task<> ServerConnector::WriteVersion() {
    try {
        co_await _server->WriteIntoCollection(NakamaServer::UserDataCollection, "Version",
                                              ToJson(StringDTO{ApplicationUpdatesManager::Version()}));
    } catch (const Error& error) {
        Log::Warning("Server connect exeption {};", error.what());
    }
}

}  // namespace hollyfen

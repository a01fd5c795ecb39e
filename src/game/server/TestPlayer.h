#pragma once

#include <string>
#include <utility>

#include "core/async/Task.h"
#include "core/math/Random.h"
#include "game/server/ServerConnector.h"
#include "platform/BuildSettings.h"

namespace hollyfen {

/// For developers: logs a made-up device in over a connection of its own, sends one command as that player and hangs
/// up. Yields whether the command succeeded.
template <BaseDTO T>
Task<bool> SendAsTestPlayer(ServerAddress address, std::string cmd, T data) {
    constexpr int DeviceCount = 10'000'000;
    const std::string device = fmt::format("#{0:X}{0:X}{0:X}{0:X}", Random::Range(0, DeviceCount));
    NakamaServer server(std::move(address), BuildSettings::Current().serverKey, {.deviceIdentifier = device});
    if (!co_await server.Connect()) {
        co_return false;
    }
    co_return (co_await server.Communication()->SendRequestAsync<NullDTO>(std::move(cmd), std::move(data))).isSuccess;
}

}  // namespace hollyfen

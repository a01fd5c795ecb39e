#pragma once

#include <functional>
#include <string>
#include <utility>

#include "game/framework/ManagersHolder.h"
#include "game/server/NakamaServer.h"

namespace hollyfen {

inline constexpr Seconds OneShotTimeout = 15s;

/// Sends a command, and calls back once: with its own reply, or with its failure or time-out. Without a connection it
/// fails at once. Nothing is called after the owner's end.
template <BaseDTO T>
void RPCAsyncRequest(const Owner& owner, std::string name, const BaseDTO auto& data, Seconds timeout,
                     std::function<void(const T&)> callback, std::function<void(const RPCFailure&)> callbackFail = {}) {
    const auto* server = ManagersHolder::TryGetManager<NakamaServer>();
    const bool hasLayer = server != nullptr && server->Communication() != nullptr;
    if (hasLayer && server->IsConnected()) {
        auto decode = [callback = std::move(callback)](const std::string& json) -> Action {
            return [callback, reply = FromJson<T>(json)] { callback(reply); };
        };
        server->Communication()->SendOneShot(owner, std::move(name), ToJson(data), timeout,
                                             {std::move(decode), std::move(callbackFail)});
    } else if (callbackFail) {
        callbackFail({hasLayer ? "Server not connected !" : "ServeCommunication is null"});
    }
}

}  // namespace hollyfen

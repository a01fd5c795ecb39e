#pragma once

// What the game server's calls share, in the files of those calls alone.

#include <optional>
#include <utility>

#include <fmt/core.h>

#include "game/server/NakamaServer.h"

namespace hollyfen::nakama {

template <class T>
T ValueOfReply(std::optional<SimpleType<T>> reply, const char* rpcId) {
    if (!reply) {
        throw ApiError(fmt::format("The server refused \"{}\"", rpcId));
    }
    return std::move(reply->value);
}

/// Makes a call under a session that the server accepts. One can run out on the way, or by the server's clock before
/// it has by the device's; the server has then done nothing, so the call is made once more.
template <class Call>
auto InSession(NakamaServer& server, Call call) -> decltype(call()) {
    co_await server.RenewExpiredSession();
    const std::optional<ServerSession> sent = server.Session();
    try {
        co_return co_await call();
    } catch (const ApiError&) {
        if (!server.Session()->IsExpired() && server.Session()->token == sent->token) {
            throw;
        }
    }
    co_await server.RenewExpiredSession();
    co_return co_await call();
}

}  // namespace hollyfen::nakama

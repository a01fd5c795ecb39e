#pragma once

#include <string>
#include <utility>

#include "core/async/Wait.h"
#include "game/framework/GameManagerReference.h"
#include "game/server/NakamaServer.h"

namespace hollyfen {

/// A named command with its record: `Request{ServerCommand::JoinTournament, score}`.
template <BaseDTO T = NullDTO>
struct Request {
    std::string cmd;
    T data{};
};

Request(std::string) -> Request<NullDTO>;
template <class T>
Request(std::string, T) -> Request<T>;

/// Awaited commands over the registered connection.
namespace ServerCommunicationExtensions {

/// Sends the command once. Without a registered connection the task fails.
template <BaseDTO Reply = NullDTO, class T>
Task<ServerCommunication::RequestResult<Reply>> Send(Request<T> request) {
    co_return co_await GetManager<NakamaServer>().Communication()->SendRequestAsync<Reply>(request.cmd, request.data);
}

/// Sends the command until it succeeds, or until whoever awaits it ends. The connection may come later.
template <BaseDTO Reply = NullDTO, class T>
Task<Reply> WaitForRequestSuccess(Request<T> request, Seconds interval = 1s) {
    const GameManagerReference<NakamaServer> server;
    while (true) {
        if (server) {
            auto outcome = co_await Send<Reply>(request);
            if (outcome.isSuccess) {
                co_return std::move(outcome.result).value_or(Reply{});
            }
        }
        co_await Delay(interval);
    }
}

}  // namespace ServerCommunicationExtensions
}  // namespace hollyfen

/*
 * Asks the game server for the current time with one request per call, and yields nothing without
 * a connection or when the reply carries no result.
 */
#include "game/server/TimeProvider.h"

#include "game/framework/format/DateTimeUtils.h"
#include "game/server/ServerCommunicationExtensions.h"

namespace hollyfen {

Task<std::optional<DateTime>> TimeProvider::GetCurrentTime() {
    if (!_server || !_server->IsConnected()) {
        co_return std::nullopt;
    }
    const auto reply = co_await ServerCommunicationExtensions::Send<StringDTO>(Request{ServerCommand::Time});
    co_return reply.result ? std::optional(ToDateTimeExact(reply.result->value)) : std::nullopt;
}

}  // namespace hollyfen

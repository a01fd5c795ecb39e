/*
 * Upgrades the connected stream to a WebSocket at the given target, the step of Run between
 * connecting and reading.
 */
#include <boost/asio/use_awaitable.hpp>

#include "platform/server/WebSocketLink.h"

namespace hollyfen {

boost::asio::awaitable<void> WebSocketLink::Handshake(const ServerAddress& address, const std::string& target) {
    co_await _socket.async_handshake(HostField(address), target, boost::asio::use_awaitable);
}

}  // namespace hollyfen

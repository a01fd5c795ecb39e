/*
 * Answers the client's upgrade request with the WebSocket handshake, once `Serve` has admitted it.
 */
#include <boost/asio/use_awaitable.hpp>

#include "localserver/net/SocketSession.h"

namespace hollyfen::conversation {

boost::asio::awaitable<void> SocketSession::Accept(const Request& upgrade) {
    co_await _socket.async_accept(upgrade, boost::asio::use_awaitable);
}

}  // namespace hollyfen::conversation

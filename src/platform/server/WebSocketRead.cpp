/*
 * Waits for one whole message, however many pieces it arrives in, and returns its bytes; a closed
 * or failed connection throws, which ends the loop of Run.
 */
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>

#include "platform/server/WebSocketLink.h"

namespace hollyfen {

boost::asio::awaitable<std::string> WebSocketLink::ReadFrame() {
    boost::beast::flat_buffer frame;
    co_await _socket.async_read(frame, boost::asio::use_awaitable);
    co_return boost::beast::buffers_to_string(frame.data());
}

}  // namespace hollyfen

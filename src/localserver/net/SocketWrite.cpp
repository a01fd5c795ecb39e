/*
 * Sends the queued frames in order, and pops each only after its write, which reads from it
 * directly.
 */
#include <boost/asio/use_awaitable.hpp>

#include "localserver/net/SocketSession.h"

namespace hollyfen::conversation {

boost::asio::awaitable<void> SocketSession::Flush() {
    for (; !_unsent.empty(); _unsent.pop_front()) {
        co_await _socket.async_write(boost::asio::buffer(_unsent.front()), boost::asio::use_awaitable);
    }
    _writable = true;
}

}  // namespace hollyfen::conversation

/*
 * Writes the queued frames one after another, each against its own time limit.
 */
#include <boost/asio/use_awaitable.hpp>

#include "platform/server/WebSocketLink.h"

namespace hollyfen {
namespace {

using namespace std::chrono_literals;

constexpr auto SendTimeout = 10s;

}  // namespace

boost::asio::awaitable<void> WebSocketLink::Flush() {
    // A frame leaves the queue only once it is written: the buffer below points into it, and a
    // queue that is not empty keeps Send from starting a second Flush.
    for (; !_unsent.empty(); _unsent.pop_front()) {
        _sendTimer.expires_after(SendTimeout);
        // Cancelling the timer passes an error here, so only a limit that ran out hangs up.
        _sendTimer.async_wait([self = shared_from_this()](boost::system::error_code cancelled) {
            if (!cancelled) {
                self->HangUp();
            }
        });
        co_await _socket.async_write(boost::asio::buffer(_unsent.front()), boost::asio::use_awaitable);
        _sendTimer.cancel();
    }
}

}  // namespace hollyfen

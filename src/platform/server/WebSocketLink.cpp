/*
 * Runs one socket to a server from connecting to closing. Run connects, shakes hands, reports the
 * opening and then each frame, and reports the closing last. Send queues frames for Flush to
 * write, and HangUp closes the TCP stream, which makes a pending read or write fail. The members
 * have no lock, so calls belong on the thread that runs the socket's executor.
 */
#include "platform/server/WebSocketLink.h"

#include <utility>

#include <boost/asio/co_spawn.hpp>

namespace hollyfen {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::awaitable;
using std::chrono::milliseconds;
using namespace std::chrono_literals;

using SocketEvent = IServerTransport::SocketEvent;

constexpr auto KeepAlive = 15s;

}  // namespace

WebSocketLink::WebSocketLink(ServerStream stream, IServerTransport::SocketHandler report)
    : _socket(std::move(stream)), _sendTimer(_socket.get_executor()), _report(std::move(report)) {}

void WebSocketLink::Start(ServerAddress address, std::string target, milliseconds timeout) {
    Spawn(Run(std::move(address), std::move(target), timeout));
}

void WebSocketLink::Send(std::string frame) {
    _unsent.push_back(std::move(frame));
    // A size of one means that the queue was empty and no Flush is under way. A longer queue has
    // had its Flush started, and a second one would overlap its writes.
    if (_unsent.size() == 1) {
        Spawn(Flush());
    }
}

void WebSocketLink::HangUp() {
    _hungUp = true;
    beast::get_lowest_layer(_socket).close();
}

void WebSocketLink::Spawn(awaitable<void> routine) {
    // The handler holds a shared pointer, so the link lives until its routine ends, even if its
    // owner lets go. It needs a link already owned by a shared pointer, so the constructor cannot
    // start one.
    asio::co_spawn(_socket.get_executor(), std::move(routine),
                   [self = shared_from_this()](const std::exception_ptr& failure) {
                       if (failure) {
                           self->HangUp();
                       }
                   });
}

awaitable<void> WebSocketLink::Run(ServerAddress address, std::string target, milliseconds timeout) {
    try {
        co_await _socket.next_layer().Beneath().Connect(address, timeout);
        // The WebSocket's own time-outs take over here; the deadline left from Connect would
        // otherwise cut off the open connection.
        beast::get_lowest_layer(_socket).expires_never();
        // A ping goes out after half the idle time.
        _socket.set_option(websocket::stream_base::timeout{timeout, 2 * KeepAlive, true});
        _socket.read_message_max(MaxMessageSize);
        co_await Handshake(address, target);
        _report({SocketEvent::Kind::Opened});
        while (!_hungUp) {
            _report({SocketEvent::Kind::Frame, co_await ReadFrame()});
        }
        _report({SocketEvent::Kind::Closed});
    } catch (const boost::system::system_error& error) {
        // An orderly close carries an empty text, any other system error its description.
        _report({SocketEvent::Kind::Closed, error.code() == websocket::error::closed ? "" : Describe(error)});
    }
}

std::shared_ptr<Link> OpenLink(const Connector& connector, IServerTransport::SocketHandler report,
                               ServerAddress address, std::string target, milliseconds timeout) {
    // The address is read here to choose the stream and moved away only by the next statement.
    auto link = std::make_shared<WebSocketLink>(StreamTo(connector, address), std::move(report));
    link->Start(std::move(address), std::move(target), timeout);
    return link;
}

}  // namespace hollyfen

/*
 * Runs one client's WebSocket after its upgrade request has been read. Frames from the client go
 * to the endpoint in a loop, while frames for the client wait in `_unsent` until a flush writes
 * them. `_writable` lets one flush run at a time: it is false before the handshake is done and
 * while a flush is under way.
 */
#include "localserver/net/SocketSession.h"

#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/beast/http/status.hpp>

#include "localserver/ServerLimits.h"

namespace hollyfen::conversation {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::awaitable;
using std::chrono::milliseconds;
using namespace std::chrono_literals;

constexpr auto SocketIdleTime = 60s;
/// A client that lets this many frames pile up is not reading them.
constexpr std::size_t MaxUnsentFrames = 256;

}  // namespace

SocketSession::SocketSession(ClientStream stream) : _socket(std::move(stream)) {}

awaitable<void> SocketSession::Serve(IServerEndpoint& endpoint, const Request& upgrade, milliseconds patience) {
    const auto serverEnd =
        endpoint.Accept(std::string(upgrade.target()), [this](std::string frame) { Queue(std::move(frame)); });
    if (!serverEnd) {
        co_await Respond(_socket.next_layer(), upgrade, {static_cast<int>(beast::http::status::unauthorized), "{}"});
        co_return;
    }
    // The stream's own deadline must be off, as the WebSocket timeouts set next take over from it.
    beast::get_lowest_layer(_socket).expires_never();
    _socket.set_option(websocket::stream_base::timeout{patience, SocketIdleTime, true});
    _socket.read_message_max(ServerLimits::MaxFrameSize);
    co_await Accept(upgrade);
    _writable = true;
    // Sends what the endpoint queued before the handshake was done.
    StartFlush();
    while (true) {
        serverEnd->Receive(co_await ReadFrame());
    }
}

void SocketSession::Queue(std::string frame) {
    // The new frame is dropped, and closing the socket cancels the reads and writes that wait on
    // it.
    if (_unsent.size() >= MaxUnsentFrames) {
        beast::get_lowest_layer(_socket).close();
        return;
    }
    _unsent.push_back(std::move(frame));
    StartFlush();
}

void SocketSession::StartFlush() {
    if (std::exchange(_writable, false)) {
        // `self` keeps the session alive until the flush ends. After a failed write `_writable`
        // stays false, so no other starts.
        asio::co_spawn(_socket.get_executor(), Flush(), [self = shared_from_this()](std::exception_ptr) {});
    }
}

awaitable<void> ServeSocket(ClientStream stream, IServerEndpoint& endpoint, const Request& upgrade,
                            milliseconds patience) {
    const auto session = std::make_shared<SocketSession>(std::move(stream));
    co_await session->Serve(endpoint, upgrade, patience);
}

}  // namespace hollyfen::conversation

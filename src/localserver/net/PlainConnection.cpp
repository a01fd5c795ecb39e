/*
 * Serves an unencrypted client by wrapping its TCP stream in a layer that turns it into the
 * ClientStream Converse works on.
 */
#include <boost/beast/websocket/teardown.hpp>

#include "localserver/net/Connections.h"
#include "localserver/net/Conversation.h"

namespace hollyfen {
namespace {

namespace beast = boost::beast;

class PlainLayer final : public LayerOver<StreamLayer, beast::tcp_stream> {
public:
    using LayerOver::LayerOver;

    // Closes the TCP connection at the end of a WebSocket; role tells Beast which side of it this
    // is.
    void Teardown(beast::role_type role, ClientStream::DoneHandler handler) override {
        beast::websocket::async_teardown(role, Beneath().socket(), OnThisThread(std::move(handler)));
    }
};

}  // namespace

boost::asio::awaitable<void> ServePlain(beast::tcp_stream stream, IServerEndpoint& endpoint,
                                        std::chrono::milliseconds patience) {
    co_await conversation::Converse(ClientStream(std::make_unique<PlainLayer>(std::move(stream))), endpoint, patience);
}

}  // namespace hollyfen

#include <boost/beast/websocket/teardown.hpp>

#include "localserver/net/Connections.h"
#include "localserver/net/Conversation.h"

namespace hollyfen {
namespace {

namespace beast = boost::beast;

class PlainLayer final : public ClientStream::Layer {
public:
    explicit PlainLayer(beast::tcp_stream tcp) : _tcp(std::move(tcp)) {}

    beast::tcp_stream& Tcp() override { return _tcp; }

    void ReadSome(ClientStream::ReadBuffers buffers, ClientStream::TransferHandler handler) override {
        _tcp.async_read_some(buffers, OnThisThread(std::move(handler)));
    }

    void WriteSome(ClientStream::WriteBuffers buffers, ClientStream::TransferHandler handler) override {
        _tcp.async_write_some(buffers, OnThisThread(std::move(handler)));
    }

    void Teardown(beast::role_type role, ClientStream::DoneHandler handler) override {
        beast::websocket::async_teardown(role, _tcp.socket(), OnThisThread(std::move(handler)));
    }

private:
    beast::tcp_stream _tcp;
};

}  // namespace

boost::asio::awaitable<void> ServePlain(beast::tcp_stream stream, IServerEndpoint& endpoint,
                                        std::chrono::milliseconds patience) {
    co_await conversation::Converse(ClientStream(std::make_unique<PlainLayer>(std::move(stream))), endpoint, patience);
}

}  // namespace hollyfen

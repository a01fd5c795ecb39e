#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/ssl.hpp>

#include "localserver/net/Connections.h"
#include "localserver/net/Conversation.h"

namespace hollyfen {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;

class SecureLayer final : public ClientStream::Layer {
public:
    explicit SecureLayer(beast::ssl_stream<beast::tcp_stream> tls) : _tls(std::move(tls)) {}

    beast::tcp_stream& Tcp() override { return _tls.next_layer(); }

    void ReadSome(ClientStream::ReadBuffers buffers, ClientStream::TransferHandler handler) override {
        _tls.async_read_some(buffers, OnThisThread(std::move(handler)));
    }

    void WriteSome(ClientStream::WriteBuffers buffers, ClientStream::TransferHandler handler) override {
        _tls.async_write_some(buffers, OnThisThread(std::move(handler)));
    }

    void Teardown(beast::role_type role, ClientStream::DoneHandler handler) override {
        async_teardown(role, _tls, OnThisThread(std::move(handler)));
    }

private:
    beast::ssl_stream<beast::tcp_stream> _tls;
};

}  // namespace

asio::awaitable<void> ServeSecure(beast::tcp_stream stream, asio::ssl::context& tls, IServerEndpoint& endpoint,
                                  std::chrono::milliseconds patience) {
    stream.expires_after(patience);
    beast::ssl_stream<beast::tcp_stream> secure(std::move(stream), tls);
    co_await secure.async_handshake(asio::ssl::stream_base::server, asio::use_awaitable);
    co_await conversation::Converse(ClientStream(std::make_unique<SecureLayer>(std::move(secure))), endpoint, patience);
}

}  // namespace hollyfen

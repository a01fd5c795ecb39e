#include <boost/asio/ssl.hpp>
#include <boost/beast/ssl.hpp>

#include "localserver/net/Connections.h"

namespace hollyfen {
namespace {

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
        CloseClientTls(role, _tls, std::move(handler));
    }

private:
    beast::ssl_stream<beast::tcp_stream> _tls;
};

}  // namespace

ClientStream SecureClientStream(beast::ssl_stream<beast::tcp_stream> tls) {
    return ClientStream(std::make_unique<SecureLayer>(std::move(tls)));
}

}  // namespace hollyfen

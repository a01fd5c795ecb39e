#include <boost/asio/ssl.hpp>
#include <boost/beast/ssl.hpp>

#include "platform/server/ServerStream.h"

namespace hollyfen {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;

class SecureLayer final : public ServerStream::Layer {
public:
    SecureLayer(asio::io_context& io, asio::ssl::context& tls) : _tls(io, tls) {}

    beast::tcp_stream& Tcp() override { return _tls.next_layer(); }

    asio::awaitable<void> Connect(const ServerAddress& address, std::chrono::milliseconds timeout) override {
        return ConnectTls(_tls, address, timeout);
    }

    void ReadSome(ServerStream::ReadBuffers buffers, ServerStream::TransferHandler handler) override {
        _tls.async_read_some(buffers, OnThisThread(std::move(handler)));
    }

    void WriteSome(ServerStream::WriteBuffers buffers, ServerStream::TransferHandler handler) override {
        _tls.async_write_some(buffers, OnThisThread(std::move(handler)));
    }

    void Teardown(beast::role_type role, ServerStream::DoneHandler handler) override {
        CloseTls(role, _tls, std::move(handler));
    }

private:
    beast::ssl_stream<beast::tcp_stream> _tls;
};

}  // namespace

ServerStream SecureServerStream(asio::io_context& io, asio::ssl::context& tls) {
    return ServerStream(std::make_unique<SecureLayer>(io, tls));
}

}  // namespace hollyfen

#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>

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
        SSL_set_tlsext_host_name(_tls.native_handle(), address.host.c_str());
        _tls.set_verify_mode(asio::ssl::verify_peer);
        _tls.set_verify_callback(asio::ssl::host_name_verification(address.host));
        co_await ConnectTcp(_tls.next_layer(), address, timeout);
        co_await _tls.async_handshake(asio::ssl::stream_base::client, asio::use_awaitable);
    }

    void ReadSome(ServerStream::ReadBuffers buffers, ServerStream::TransferHandler handler) override {
        _tls.async_read_some(buffers, OnThisThread(std::move(handler)));
    }

    void WriteSome(ServerStream::WriteBuffers buffers, ServerStream::TransferHandler handler) override {
        _tls.async_write_some(buffers, OnThisThread(std::move(handler)));
    }

    void Teardown(beast::role_type role, ServerStream::DoneHandler handler) override {
        async_teardown(role, _tls, OnThisThread(std::move(handler)));
    }

private:
    beast::ssl_stream<beast::tcp_stream> _tls;
};

}  // namespace

ServerStream SecureServerStream(asio::io_context& io, asio::ssl::context& tls) {
    return ServerStream(std::make_unique<SecureLayer>(io, tls));
}

}  // namespace hollyfen

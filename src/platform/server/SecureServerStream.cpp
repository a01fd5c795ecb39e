/*
 * Makes streams that talk to a server over TLS. The layer only forwards: connecting goes to
 * ConnectTls and teardown to CloseTls, both on the TLS stream beneath it.
 */
#include <boost/asio/ssl.hpp>
#include <boost/beast/ssl.hpp>

#include "platform/server/ServerStream.h"

namespace hollyfen {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;

class SecureLayer final : public LayerOver<ServerLayer, TlsStream> {
public:
    using LayerOver::LayerOver;

    asio::awaitable<void> Connect(const ServerAddress& address, std::chrono::milliseconds timeout) override {
        // The awaitable keeps a reference to the address, so the caller's address must live until
        // it has finished.
        return ConnectTls(Beneath(), address, timeout);
    }

    void Teardown(beast::role_type role, ServerStream::DoneHandler handler) override {
        CloseTls(role, Beneath(), std::move(handler));
    }
};

}  // namespace

ServerStream SecureServerStream(asio::io_context& io, asio::ssl::context& tls) {
    return ServerStream(std::make_unique<SecureLayer>(io, tls));
}

}  // namespace hollyfen

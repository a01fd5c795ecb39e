/*
 * Wraps a TLS stream whose handshake is done into the ClientStream that the HTTP conversation
 * uses, and leaves closing it to CloseClientTls.
 */
#include <boost/asio/ssl.hpp>
#include <boost/beast/ssl.hpp>

#include "localserver/net/Connections.h"

namespace hollyfen {
namespace {

namespace beast = boost::beast;

class SecureLayer final : public LayerOver<StreamLayer, beast::ssl_stream<beast::tcp_stream>> {
public:
    using LayerOver::LayerOver;

    void Teardown(beast::role_type role, ClientStream::DoneHandler handler) override {
        CloseClientTls(role, Beneath(), std::move(handler));
    }
};

}  // namespace

ClientStream SecureClientStream(beast::ssl_stream<beast::tcp_stream> tls) {
    return ClientStream(std::make_unique<SecureLayer>(std::move(tls)));
}

}  // namespace hollyfen

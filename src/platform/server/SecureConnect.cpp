/*
 * Opens and closes TLS on top of the TCP connection that ConnectTcp makes. The name and the checks
 * are set first, as the handshake at the end uses them.
 */
#include <boost/asio/bind_executor.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "platform/server/ServerStream.h"

namespace hollyfen {

namespace asio = boost::asio;

asio::awaitable<void> ConnectTls(TlsStream& tls, const ServerAddress& address, std::chrono::milliseconds timeout) {
    // The name travels in the first handshake message, so that a machine with several hosts can
    // pick the matching certificate.
    SSL_set_tlsext_host_name(tls.native_handle(), address.host.c_str());
    tls.set_verify_mode(asio::ssl::verify_peer);
    // A certificate made out to another host fails the handshake, which throws.
    tls.set_verify_callback(asio::ssl::host_name_verification(address.host));
    co_await ConnectTcp(tls.next_layer(), address, timeout);
    co_await tls.async_handshake(asio::ssl::stream_base::client, asio::use_awaitable);
}

void CloseTls(boost::beast::role_type role, TlsStream& tls, ServerStream::DoneHandler handler) {
    // Called on the stream's thread, as every handler of a connection is.
    async_teardown(role, tls, asio::bind_executor(tls.get_executor(), std::move(handler)));
}

}  // namespace hollyfen

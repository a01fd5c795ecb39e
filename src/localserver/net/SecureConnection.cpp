/*
 * Serves a client over TLS: ServeSecure shakes hands first and then hands the wrapped stream to
 * Converse, while CloseClientTls ends such a stream for the layer that SecureClientStream makes.
 */
#include <boost/asio/bind_executor.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "localserver/net/Connections.h"
#include "localserver/net/Conversation.h"

namespace hollyfen {

namespace asio = boost::asio;
namespace beast = boost::beast;

asio::awaitable<void> ServeSecure(beast::tcp_stream stream, asio::ssl::context& tls, IServerEndpoint& endpoint,
                                  std::chrono::milliseconds patience) {
    // Limits the handshake, so that a client that connects and stays silent is dropped.
    stream.expires_after(patience);
    beast::ssl_stream<beast::tcp_stream> secure(std::move(stream), tls);
    // Throws when the handshake fails, so Converse does not start on such a connection.
    co_await secure.async_handshake(asio::ssl::stream_base::server, asio::use_awaitable);
    co_await conversation::Converse(SecureClientStream(std::move(secure)), endpoint, patience);
}

void CloseClientTls(beast::role_type role, beast::ssl_stream<beast::tcp_stream>& tls,
                    ClientStream::DoneHandler handler) {
    // Called on the stream's thread, as every handler of a connection is.
    async_teardown(role, tls, asio::bind_executor(tls.get_executor(), std::move(handler)));
}

}  // namespace hollyfen

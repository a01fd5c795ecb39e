#pragma once

// Private to the network transport's stream and socket files, which alone include Boost. HTTP and WebSockets are
// spoken over this one stream type, plain or secure underneath, so that the network library's templates for them are
// compiled once.

#include <chrono>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include "core/net/LayeredStream.h"
#include "platform/server/NetworkLinks.h"
#include "platform/server/ServerAddress.h"

namespace hollyfen {

/// The plain or the secure connection to a game server, which knows how to reach it.
class ServerLayer : public StreamLayer {
public:
    /// Reaches the server; the time-out stays in force for whatever the caller does with the stream next.
    virtual boost::asio::awaitable<void> Connect(const ServerAddress& address, std::chrono::milliseconds timeout) = 0;
};

/// A connection to a game server: plain TCP or TLS over it.
using ServerStream = LayeredStream<ServerLayer>;

/// Resolves the server's name and connects; the time-out stays in force for whatever the caller does with the stream
/// next.
boost::asio::awaitable<void> ConnectTcp(boost::beast::tcp_stream& stream, const ServerAddress& address,
                                        std::chrono::milliseconds timeout);

using TlsStream = boost::beast::ssl_stream<boost::beast::tcp_stream>;

/// Connects and shakes hands, for the server's name only. Opening and closing TLS are compiled apart from its reading
/// and writing.
boost::asio::awaitable<void> ConnectTls(TlsStream& tls, const ServerAddress& address,
                                        std::chrono::milliseconds timeout);
void CloseTls(boost::beast::role_type role, TlsStream& tls, ServerStream::DoneHandler handler);

/// Reads the answer to a request. Reading is compiled apart from writing, as the network library's templates for each
/// take long to compile.
boost::asio::awaitable<HttpResponse> ReadAnswer(ServerStream& stream);

ServerStream PlainServerStream(boost::asio::io_context& io);
ServerStream SecureServerStream(boost::asio::io_context& io, boost::asio::ssl::context& tls);

/// A stream of the kind that the server's address asks for, not yet connected.
inline ServerStream StreamTo(const Connector& connector, const ServerAddress& address) {
    return address.IsSecure() ? SecureServerStream(connector.io, connector.tls) : PlainServerStream(connector.io);
}

}  // namespace hollyfen

#pragma once

// Private to the listener's files, which alone include Boost: each way of serving a connection is compiled on its own,
// because the network library's templates take long to compile and these can then be compiled side by side.

#include <chrono>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include "core/wire/IServerEndpoint.h"
#include "localserver/net/ClientStream.h"

namespace hollyfen {

/// Answers requests on a plain connection until it closes, fails or is upgraded to a socket.
boost::asio::awaitable<void> ServePlain(boost::beast::tcp_stream stream, IServerEndpoint& endpoint,
                                        std::chrono::milliseconds patience);

/// The same over TLS, after the handshake.
boost::asio::awaitable<void> ServeSecure(boost::beast::tcp_stream stream, boost::asio::ssl::context& tls,
                                         IServerEndpoint& endpoint, std::chrono::milliseconds patience);

/// A TLS connection whose handshake is done. Its reading and writing are compiled apart from its opening and closing.
ClientStream SecureClientStream(boost::beast::ssl_stream<boost::beast::tcp_stream> tls);
void CloseClientTls(boost::beast::role_type role, boost::beast::ssl_stream<boost::beast::tcp_stream>& tls,
                    ClientStream::DoneHandler handler);

}  // namespace hollyfen

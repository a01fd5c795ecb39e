#pragma once

// Private to the listener's files: a conversation with one client, plain or secure alike.

#include <chrono>

#include <boost/asio/awaitable.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "core/wire/IServerEndpoint.h"
#include "localserver/net/ClientStream.h"

namespace hollyfen::conversation {

using Request = boost::beast::http::request<boost::beast::http::string_body>;

/// Answers requests until the connection closes, fails or is upgraded to a socket. Whatever is malformed or too slow
/// throws, which closes the connection; what is too large is answered first.
boost::asio::awaitable<void> Converse(ClientStream stream, IServerEndpoint& endpoint,
                                      std::chrono::milliseconds patience);

/// Serves a socket that the request asked for, or refuses it.
boost::asio::awaitable<void> ServeSocket(ClientStream stream, IServerEndpoint& endpoint, const Request& upgrade,
                                         std::chrono::milliseconds patience);

boost::asio::awaitable<void> Respond(ClientStream& stream, const Request& request, HttpResponse response);

/// Writes an answer, and says whether the client may send another request on the connection. Writing is compiled
/// apart from reading, as the network library's templates for each take long to compile.
boost::asio::awaitable<void> WriteAnswer(ClientStream& stream, HttpResponse response, unsigned version, bool keepAlive);

}  // namespace hollyfen::conversation

/*
 * Talks HTTP with one client over a stream that may be plain or secure. Converse reads a request,
 * passes it to the endpoint and writes the answer, until the client asks to close, an error is
 * thrown or ServeSocket takes the stream over. An oversized request goes to RefuseTooLarge
 * instead, which ends the conversation. Reading and writing here run under deadlines set on the
 * lowest layer.
 */
#include "localserver/net/Conversation.h"

#include <array>
#include <string>
#include <utility>

#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include "localserver/ServerLimits.h"

namespace hollyfen::conversation {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::awaitable;
using asio::use_awaitable;
using std::chrono::milliseconds;
using namespace std::chrono_literals;

/// How long a refused client may go on sending what it had begun, so that it gets to read the answer.
constexpr auto RefusalLinger = 1s;
constexpr std::size_t MaxLingerBytes = 1 << 20;
constexpr unsigned HttpVersion = 11;

/// Answers a request that is too large to be read, and hangs up.
awaitable<void> RefuseTooLarge(ClientStream& stream, http::status status) {
    auto& lowest = beast::get_lowest_layer(stream);
    // One deadline for the answer and the draining together; once it passes, the pending read
    // fails and the loop below ends.
    lowest.expires_after(RefusalLinger);
    co_await WriteAnswer(stream, {static_cast<int>(status), R"({"code":3,"message":"The request is too large"})"},
                         HttpVersion, false);
    // Closing on unread bytes would reset the connection, and the answer could be lost with it.
    boost::system::error_code ignored;
    lowest.socket().shutdown(asio::socket_base::shutdown_send, ignored);
    std::array<char, 4096> rest{};
    // Ends at the client's end of stream, at any other error or after about 1 << 20 = 1048576
    // bytes, so a client that keeps sending cannot hold the connection.
    for (std::size_t drained = 0; drained < MaxLingerBytes && !ignored;) {
        drained += co_await lowest.async_read_some(asio::buffer(rest), asio::redirect_error(use_awaitable, ignored));
    }
}

std::string PeerOf(ClientStream& stream) {
    boost::system::error_code error;
    const auto peer = beast::get_lowest_layer(stream).socket().remote_endpoint(error);
    return error ? std::string("unknown") : peer.address().to_string();
}

}  // namespace

awaitable<void> Respond(ClientStream& stream, const Request& request, HttpResponse response) {
    co_await WriteAnswer(stream, std::move(response), request.version(), request.keep_alive());
}

awaitable<void> Converse(ClientStream stream, IServerEndpoint& endpoint, milliseconds patience) {
    // Lives across requests, as a read may take in the start of the next one; a new buffer per
    // request would lose those bytes.
    beast::flat_buffer buffer;
    for (bool keepAlive = true; keepAlive;) {
        http::request_parser<http::string_body> parser;
        parser.body_limit(ServerLimits::MaxBodySize);
        parser.header_limit(ServerLimits::MaxHeaderSize);
        beast::get_lowest_layer(stream).expires_after(patience);
        boost::system::error_code error;
        co_await http::async_read(stream, buffer, parser, asio::redirect_error(use_awaitable, error));
        if (error == http::error::body_limit || error == http::error::header_limit) {
            co_await RefuseTooLarge(stream, error == http::error::body_limit
                                                ? http::status::payload_too_large
                                                : http::status::request_header_fields_too_large);
            co_return;
        }
        // A client that simply hangs up between requests also ends here, as
        // http::error::end_of_stream.
        if (error) {
            throw boost::system::system_error(error);
        }

        Request request = parser.release();
        if (beast::websocket::is_upgrade(request)) {
            co_await ServeSocket(std::move(stream), endpoint, request, patience);
            co_return;
        }
        keepAlive = request.keep_alive();
        // Handle runs to its end without suspending this coroutine, so other connections on the
        // same thread wait meanwhile. The body is moved out of the request, but Respond still
        // needs its version and keep-alive setting.
        HttpResponse response = endpoint.Handle({.method = std::string(request.method_string()),
                                                 .target = std::string(request.target()),
                                                 .authorization = std::string(request[http::field::authorization]),
                                                 .body = std::move(request.body()),
                                                 .peer = PeerOf(stream)});
        // Starts the deadline anew, so that time spent in Handle is not taken from the writing.
        beast::get_lowest_layer(stream).expires_after(patience);
        co_await Respond(stream, request, std::move(response));
    }
}

}  // namespace hollyfen::conversation

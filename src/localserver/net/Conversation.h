#pragma once

// Private to the listener's files: a conversation with one client, over any stream.

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "core/wire/IServerEndpoint.h"
#include "localserver/ServerLimits.h"

namespace hollyfen::conversation {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::awaitable;
using asio::use_awaitable;
using std::chrono::milliseconds;
using namespace std::chrono_literals;

using Request = http::request<http::string_body>;

constexpr auto SocketIdleTime = 60s;
/// A client that lets this many frames pile up is not reading them.
constexpr std::size_t MaxUnsentFrames = 256;
/// How long a refused client may go on sending what it had begun, so that it gets to read the answer.
constexpr auto RefusalLinger = 1s;
constexpr std::size_t MaxLingerBytes = 1 << 20;

template <class Stream>
awaitable<void> Respond(Stream& stream, const Request& request, HttpResponse response) {
    http::response<http::string_body> message(static_cast<http::status>(response.status), request.version());
    message.set(http::field::content_type, "application/json");
    message.keep_alive(request.keep_alive());
    message.body() = std::move(response.body);
    message.prepare_payload();
    co_await http::async_write(stream, message, use_awaitable);
}

template <class Stream>
class SocketSession : public std::enable_shared_from_this<SocketSession<Stream>> {
public:
    explicit SocketSession(Stream stream) : _socket(std::move(stream)) {}

    awaitable<void> Serve(IServerEndpoint& endpoint, const Request& upgrade, milliseconds patience) {
        const auto serverEnd =
            endpoint.Accept(std::string(upgrade.target()), [this](std::string frame) { Queue(std::move(frame)); });
        if (!serverEnd) {
            co_await Respond(_socket.next_layer(), upgrade, {static_cast<int>(http::status::unauthorized), "{}"});
            co_return;
        }
        beast::get_lowest_layer(_socket).expires_never();
        _socket.set_option(websocket::stream_base::timeout{patience, SocketIdleTime, true});
        _socket.read_message_max(ServerLimits::MaxFrameSize);
        co_await _socket.async_accept(upgrade, use_awaitable);
        _writable = true;
        StartFlush();
        while (true) {
            beast::flat_buffer frame;
            co_await _socket.async_read(frame, use_awaitable);
            serverEnd->Receive(beast::buffers_to_string(frame.data()));
        }
    }

private:
    void Queue(std::string frame) {
        if (_unsent.size() >= MaxUnsentFrames) {
            beast::get_lowest_layer(_socket).close();
            return;
        }
        _unsent.push_back(std::move(frame));
        StartFlush();
    }

    void StartFlush() {
        if (std::exchange(_writable, false)) {
            asio::co_spawn(_socket.get_executor(), Flush(), [self = this->shared_from_this()](std::exception_ptr) {});
        }
    }

    awaitable<void> Flush() {
        for (; !_unsent.empty(); _unsent.pop_front()) {
            co_await _socket.async_write(asio::buffer(_unsent.front()), use_awaitable);
        }
        _writable = true;
    }

    websocket::stream<Stream, false> _socket;
    std::deque<std::string> _unsent;
    bool _writable = false;
};

/// Answers a request that is too large to be read, and hangs up.
template <class Stream>
awaitable<void> RefuseTooLarge(Stream& stream, http::status status) {
    http::response<http::string_body> message(status, 11);
    message.set(http::field::content_type, "application/json");
    message.keep_alive(false);
    message.body() = R"({"code":3,"message":"The request is too large"})";
    message.prepare_payload();
    auto& lowest = beast::get_lowest_layer(stream);
    lowest.expires_after(RefusalLinger);
    co_await http::async_write(stream, message, use_awaitable);
    // Closing on unread bytes would reset the connection, and the answer could be lost with it.
    boost::system::error_code ignored;
    lowest.socket().shutdown(asio::socket_base::shutdown_send, ignored);
    std::array<char, 4096> rest{};
    for (std::size_t drained = 0; drained < MaxLingerBytes && !ignored;) {
        drained += co_await lowest.async_read_some(asio::buffer(rest), asio::redirect_error(use_awaitable, ignored));
    }
}

template <class Stream>
std::string PeerOf(Stream& stream) {
    boost::system::error_code error;
    const auto peer = beast::get_lowest_layer(stream).socket().remote_endpoint(error);
    return error ? std::string("unknown") : peer.address().to_string();
}

/// Whatever is malformed or too slow throws, which closes the connection; what is too large is answered first.
template <class Stream>
awaitable<void> Converse(Stream stream, IServerEndpoint& endpoint, milliseconds patience) {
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
        if (error) {
            throw boost::system::system_error(error);
        }

        Request request = parser.release();
        if (websocket::is_upgrade(request)) {
            const auto session = std::make_shared<SocketSession<Stream>>(std::move(stream));
            co_await session->Serve(endpoint, request, patience);
            co_return;
        }
        keepAlive = request.keep_alive();
        HttpResponse response = endpoint.Handle({.method = std::string(request.method_string()),
                                                 .target = std::string(request.target()),
                                                 .authorization = std::string(request[http::field::authorization]),
                                                 .body = std::move(request.body()),
                                                 .peer = PeerOf(stream)});
        beast::get_lowest_layer(stream).expires_after(patience);
        co_await Respond(stream, request, std::move(response));
    }
}

}  // namespace hollyfen::conversation

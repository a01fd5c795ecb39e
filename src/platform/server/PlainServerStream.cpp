/*
 * Makes streams that talk to a server over bare TCP. The factory wraps a PlainLayer in a
 * ServerStream, and the layer's Connect passes its own TCP stream to ConnectTcp, which looks the
 * name up and connects. ConnectTls uses the same function before its handshake.
 */
#include <string>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/websocket/teardown.hpp>

#include "platform/server/ServerStream.h"

namespace hollyfen {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;

class PlainLayer final : public LayerOver<ServerLayer, beast::tcp_stream> {
public:
    using LayerOver::LayerOver;

    asio::awaitable<void> Connect(const ServerAddress& address, std::chrono::milliseconds timeout) override {
        co_await ConnectTcp(Beneath(), address, timeout);
    }

    void Teardown(beast::role_type role, ServerStream::DoneHandler handler) override {
        beast::websocket::async_teardown(role, Beneath().socket(), OnThisThread(std::move(handler)));
    }
};

}  // namespace

asio::awaitable<void> ConnectTcp(beast::tcp_stream& stream, const ServerAddress& address,
                                 std::chrono::milliseconds timeout) {
    asio::ip::tcp::resolver resolver(stream.get_executor());
    // The clock starts before the lookup and is not reset after the connect, so a handshake that
    // follows shares the same span.
    stream.expires_after(timeout);
    const auto endpoints =
        co_await resolver.async_resolve(address.host, std::to_string(address.port), asio::use_awaitable);
    co_await stream.async_connect(endpoints, asio::use_awaitable);
    // Small writes go out at once instead of waiting to be joined with later ones. The option
    // needs an open socket, so it comes after the connect.
    stream.socket().set_option(asio::ip::tcp::no_delay(true));
}

ServerStream PlainServerStream(asio::io_context& io) {
    return ServerStream(std::make_unique<PlainLayer>(io));
}

}  // namespace hollyfen

#pragma once

// Private to the network transport's files: a socket to a game server. Its handshake, reading and writing are
// compiled each in a file of its own, as the network library's templates for them take long to compile.

#include <chrono>
#include <deque>
#include <memory>
#include <string>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "platform/server/ServerStream.h"

namespace hollyfen {

class WebSocketLink final : public Link, public std::enable_shared_from_this<WebSocketLink> {
public:
    WebSocketLink(ServerStream stream, IServerTransport::SocketHandler report);

    void Start(ServerAddress address, std::string target, std::chrono::milliseconds timeout);
    void Send(std::string frame) override;
    void HangUp() override;

private:
    /// A failed routine breaks the connection, which ends the reading and is reported from there.
    void Spawn(boost::asio::awaitable<void> routine);
    boost::asio::awaitable<void> Run(ServerAddress address, std::string target, std::chrono::milliseconds timeout);
    boost::asio::awaitable<void> Handshake(const ServerAddress& address, const std::string& target);
    boost::asio::awaitable<std::string> ReadFrame();
    boost::asio::awaitable<void> Flush();

    boost::beast::websocket::stream<ServerStream, false> _socket;
    boost::asio::steady_timer _sendTimer;
    IServerTransport::SocketHandler _report;
    std::deque<std::string> _unsent;
    bool _hungUp = false;
};

}  // namespace hollyfen

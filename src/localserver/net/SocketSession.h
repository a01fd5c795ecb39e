#pragma once

// Private to the listener's files: a client's socket. Its acceptance, reading and writing are compiled each in a file
// of its own, as the network library's templates for them take long to compile.

#include <chrono>
#include <deque>
#include <memory>
#include <string>

#include <boost/asio/awaitable.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "localserver/net/Conversation.h"

namespace hollyfen::conversation {

class SocketSession : public std::enable_shared_from_this<SocketSession> {
public:
    explicit SocketSession(ClientStream stream);

    boost::asio::awaitable<void> Serve(IServerEndpoint& endpoint, const Request& upgrade,
                                       std::chrono::milliseconds patience);

private:
    void Queue(std::string frame);
    void StartFlush();
    boost::asio::awaitable<void> Accept(const Request& upgrade);
    boost::asio::awaitable<std::string> ReadFrame();
    boost::asio::awaitable<void> Flush();

    boost::beast::websocket::stream<ClientStream, false> _socket;
    std::deque<std::string> _unsent;
    bool _writable = false;
};

}  // namespace hollyfen::conversation

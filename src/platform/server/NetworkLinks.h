#pragma once

// Private to the network transport's files: what its worker thread starts, each compiled on its own.

#include <chrono>
#include <exception>
#include <memory>
#include <string>

#include <boost/asio/awaitable.hpp>

#include "platform/server/IServerTransport.h"
#include "platform/server/ServerStream.h"

namespace hollyfen {

/// The worker's side of a socket.
class Link {
public:
    virtual ~Link() = default;
    virtual void Send(std::string frame) = 0;
    virtual void HangUp() = 0;
};

/// One request and its answer, on a connection of its own. It never throws: a failure is the outcome.
boost::asio::awaitable<IServerTransport::Outcome> Exchange(ServerStream stream, ServerAddress address,
                                                           HttpRequest request, std::chrono::milliseconds timeout);

/// Connects a socket and reports its events until it closes.
std::shared_ptr<Link> OpenLink(ServerStream stream, IServerTransport::SocketHandler report, ServerAddress address,
                               std::string target, std::chrono::milliseconds timeout);

/// What a failure says to a person.
std::string Describe(const std::exception& error);

/// The Host field for a server.
std::string HostField(const ServerAddress& address);

}  // namespace hollyfen

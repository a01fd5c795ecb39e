#pragma once

// What the network transport's worker thread starts, each compiled on its own with the network library, which this
// header keeps to itself.

#include <chrono>
#include <cstddef>
#include <exception>
#include <memory>
#include <string>

#include "platform/server/IServerTransport.h"

namespace boost::asio {
class io_context;
namespace ssl {
class context;
}  // namespace ssl
}  // namespace boost::asio

namespace hollyfen {

/// Where the worker's connections are made: its thread's context, and what a secure server must show.
struct Connector {
    boost::asio::io_context& io;
    boost::asio::ssl::context& tls;
};

/// The largest answer, or socket frame, that the game takes from a server.
inline constexpr std::size_t MaxMessageSize = 16 << 20;

/// The worker's side of a socket.
class Link {
public:
    virtual ~Link() = default;
    virtual void Send(std::string frame) = 0;
    virtual void HangUp() = 0;
};

/// Sends one request on a connection of its own, and hands its outcome on the worker's thread. It never throws: a
/// failure is the outcome.
void Exchange(const Connector& connector, ServerAddress address, HttpRequest request, std::chrono::milliseconds timeout,
              IServerTransport::OutcomeHandler onOutcome);

/// Connects a socket and reports its events until it closes.
std::shared_ptr<Link> OpenLink(const Connector& connector, IServerTransport::SocketHandler report,
                               ServerAddress address, std::string target, std::chrono::milliseconds timeout);

/// What a failure says to a person.
std::string Describe(const std::exception& error);

/// The Host field for a server.
std::string HostField(const ServerAddress& address);

}  // namespace hollyfen

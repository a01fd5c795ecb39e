/*
 * Makes one HTTP request on a connection of its own and turns the answer, or the exception that
 * prevented it, into a single outcome. Exchange starts the coroutine on the connector's context
 * and returns without waiting; the coroutine owns the stream while it connects, writes and reads.
 */
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include "platform/server/ServerStream.h"

namespace hollyfen {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::use_awaitable;

using Outcome = IServerTransport::Outcome;

// Beast writes a version as ten times the major number plus the minor, so 11 is HTTP/1.1.
constexpr int HttpVersion = 11;

/// One request and its answer. It never throws: a failure is the outcome.
asio::awaitable<Outcome> ExchangeOn(ServerStream stream, ServerAddress address, HttpRequest request,
                                    std::chrono::milliseconds timeout) {
    // Splits failures in two: a refused connection leaves this false, so the request cannot have
    // arrived, while a write or read that breaks may have left it with the server.
    bool connected = false;
    try {
        http::request<http::string_body> message(http::string_to_verb(request.method), request.target, HttpVersion);
        message.set(http::field::host, HostField(address));
        message.set(http::field::content_type, "application/json");
        if (!request.authorization.empty()) {
            message.set(http::field::authorization, request.authorization);
        }
        message.keep_alive(false);
        message.body() = std::move(request.body);
        // Derives Content-Length from the body, so it must follow the line that sets it.
        message.prepare_payload();

        co_await stream.Beneath().Connect(address, timeout);
        connected = true;
        co_await http::async_write(stream, message, use_awaitable);
        co_return Outcome{co_await ReadAnswer(stream)};
    } catch (const std::exception& error) {
        co_return Outcome{.failure = Describe(error), .mayHaveArrived = connected};
    }
}

}  // namespace

std::string Describe(const std::exception& error) {
    const auto* system = dynamic_cast<const boost::system::system_error*>(&error);
    return system != nullptr ? system->code().message() : error.what();
}

std::string HostField(const ServerAddress& address) {
    // The port is always written: `localhost` and 8080 give `localhost:8080`.
    return address.host + ':' + std::to_string(address.port);
}

void Exchange(const Connector& connector, ServerAddress address, HttpRequest request, std::chrono::milliseconds timeout,
              IServerTransport::OutcomeHandler onOutcome) {
    auto exchange = ExchangeOn(StreamTo(connector, address), address, std::move(request), timeout);
    // The exception pointer goes unread because ExchangeOn has already made failures into
    // outcomes. The handler runs on the context's thread.
    asio::co_spawn(connector.io, std::move(exchange),
                   [onOutcome = std::move(onOutcome)](const std::exception_ptr&, Outcome outcome) {
                       onOutcome(std::move(outcome));
                   });
}

}  // namespace hollyfen

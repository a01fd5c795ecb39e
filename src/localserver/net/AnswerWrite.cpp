/*
 * Builds a JSON answer from the response's status and body and writes it to the client as one
 * asynchronous operation.
 */
#include <utility>

#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/http/write.hpp>

#include "localserver/net/Conversation.h"

namespace hollyfen::conversation {

namespace http = boost::beast::http;

boost::asio::awaitable<void> WriteAnswer(ClientStream& stream, HttpResponse response, unsigned version,
                                         bool keepAlive) {
    http::response<http::string_body> message(static_cast<http::status>(response.status), version);
    message.set(http::field::content_type, "application/json");
    message.keep_alive(keepAlive);
    message.body() = std::move(response.body);
    // Sets Content-Length from the body, so it must come after the line that fills the body.
    message.prepare_payload();
    co_await http::async_write(stream, message, boost::asio::use_awaitable);
}

}  // namespace hollyfen::conversation

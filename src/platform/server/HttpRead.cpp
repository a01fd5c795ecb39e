/*
 * Reads one HTTP response from a stream and keeps its status code and body.
 */
#include <utility>

#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>

#include "platform/server/ServerStream.h"

namespace hollyfen {

namespace http = boost::beast::http;

boost::asio::awaitable<HttpResponse> ReadAnswer(ServerStream& stream) {
    boost::beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    // Has to precede the read. It replaces Beast's smaller default; a body over 16 MiB makes the
    // read throw.
    parser.body_limit(MaxMessageSize);
    co_await http::async_read(stream, buffer, parser, boost::asio::use_awaitable);
    co_return HttpResponse{static_cast<int>(parser.get().result_int()), std::move(parser.get().body())};
}

}  // namespace hollyfen

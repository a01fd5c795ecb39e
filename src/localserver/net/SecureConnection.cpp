#include <boost/asio/ssl.hpp>
#include <boost/beast/ssl.hpp>

#include "localserver/net/Connections.h"
#include "localserver/net/Conversation.h"

namespace hollyfen {

boost::asio::awaitable<void> ServeSecure(boost::beast::tcp_stream stream, boost::asio::ssl::context& tls,
                                         IServerEndpoint& endpoint, std::chrono::milliseconds patience) {
    namespace beast = boost::beast;
    stream.expires_after(patience);
    beast::ssl_stream<beast::tcp_stream> secure(std::move(stream), tls);
    co_await secure.async_handshake(boost::asio::ssl::stream_base::server, boost::asio::use_awaitable);
    co_await conversation::Converse(std::move(secure), endpoint, patience);
}

}  // namespace hollyfen

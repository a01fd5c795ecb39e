#include "localserver/net/Connections.h"
#include "localserver/net/Conversation.h"

namespace hollyfen {

boost::asio::awaitable<void> ServePlain(boost::beast::tcp_stream stream, IServerEndpoint& endpoint,
                                        std::chrono::milliseconds patience) {
    co_await conversation::Converse(std::move(stream), endpoint, patience);
}

}  // namespace hollyfen

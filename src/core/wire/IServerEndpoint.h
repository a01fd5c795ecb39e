#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/wire/Http.h"

namespace hollyfen {

/// A game server as a transport sees it: requests and socket frames in, answers out. Whether they came over a network
/// or from the same process makes no difference to it.
class IServerEndpoint {
public:
    /// The server's end of one realtime socket. Destroying it hangs up.
    class Socket {
    public:
        virtual ~Socket() = default;
        virtual void Receive(std::string_view frame) = 0;
    };

    using FrameSink = std::function<void(std::string)>;

    virtual ~IServerEndpoint() = default;

    virtual HttpResponse Handle(const HttpRequest& request) = 0;

    /// Answers and pushes go to `send`, which must only queue them. Nothing is returned to a caller who is refused.
    virtual std::unique_ptr<Socket> Accept(std::string_view target, FrameSink send) = 0;
};

}  // namespace hollyfen

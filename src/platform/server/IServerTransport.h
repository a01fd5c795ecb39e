#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/wire/Http.h"
#include "platform/server/ServerAddress.h"

namespace hollyfen {

/// Carries requests and socket frames to a game server. It is used from the main thread only, and calls back from
/// `Deliver` only.
class IServerTransport {
public:
    /// The server's answer, or why there is none.
    struct Outcome {
        std::optional<HttpResponse> response;
        std::string failure;
        /// Whether a failed request may have reached the server all the same.
        bool mayHaveArrived = false;
    };

    struct SocketEvent {
        enum class Kind { Opened, Frame, Closed };

        Kind kind;
        /// The frame, or what broke the socket; empty after an orderly close.
        std::string text;
    };

    /// One socket connection. `Closed` is its last event; destroying it hangs up without any.
    class Channel {
    public:
        virtual ~Channel() = default;
        virtual void Send(std::string frame) = 0;
    };

    using OutcomeHandler = std::function<void(Outcome)>;
    using SocketHandler = std::function<void(const SocketEvent&)>;

    virtual ~IServerTransport() = default;

    virtual void Send(const ServerAddress& address, HttpRequest request, std::chrono::milliseconds timeout,
                      OutcomeHandler onOutcome) = 0;
    virtual std::unique_ptr<Channel> Open(const ServerAddress& address, std::string target,
                                          std::chrono::milliseconds timeout, SocketHandler onEvent) = 0;

    /// Hands over what has arrived. The application calls it at the start of every frame.
    virtual void Deliver() = 0;

    /// False when the game plays without a server by choice, so that reaching none is what was asked for.
    virtual bool HasServer() const { return true; }
};

}  // namespace hollyfen

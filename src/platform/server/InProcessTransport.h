#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/wire/IServerEndpoint.h"
#include "platform/server/IServerTransport.h"

namespace hollyfen {

/// Reaches a server inside this process, whatever address is asked for. Everything is answered in the order it was
/// sent, on the next frame, so a run can be repeated exactly.
class InProcessTransport final : public IServerTransport {
public:
    /// Gives the server while it can be reached. It must outlive the transport and its channels.
    using Route = std::function<IServerEndpoint*()>;

    /// Without a server, `route` always gives none.
    explicit InProcessTransport(Route route, bool hasServer = true);

    void Send(const ServerAddress& address, HttpRequest request, std::chrono::milliseconds timeout,
              OutcomeHandler onOutcome) override;
    std::unique_ptr<Channel> Open(const ServerAddress& address, std::string target, std::chrono::milliseconds timeout,
                                  SocketHandler onEvent) override;
    void Deliver() override;
    bool HasServer() const override { return _hasServer; }

    /// While set, requests reach the server and their answers are lost on the way back, as when a connection drops
    /// after sending.
    void SetAnswersLost(bool lost) { _answersLost = lost; }

private:
    class Pipe;
    class PipeChannel;

    Route _route;
    bool _hasServer;
    bool _answersLost = false;
    std::vector<std::function<void(IServerEndpoint*)>> _outgoing;
    std::vector<std::function<void()>> _incoming;
    std::vector<std::weak_ptr<Pipe>> _pipes;
};

}  // namespace hollyfen

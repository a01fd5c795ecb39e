/*
 * Stands in for the network with two queues: steps bound for the server and reports bound for the
 * game. Send and Open only add steps. Deliver asks the route for the server, breaks the accepted
 * sockets if there is none, then runs the steps and after them the reports, so an answer comes in
 * the same Deliver that ran its request. What a callback sends waits for the next one.
 */
#include "platform/server/InProcessTransport.h"

#include <utility>

#include "core/Log.h"

namespace hollyfen {
namespace {

constexpr const char* Unreachable = "The server cannot be reached";
constexpr const char* AnswerLost = "The server did not answer";

}  // namespace

/// Both ends of one socket.
class InProcessTransport::Pipe : public std::enable_shared_from_this<Pipe> {
public:
    Pipe(InProcessTransport& transport, SocketHandler onEvent) : _transport(transport), _onEvent(std::move(onEvent)) {}

    // Kept out of the constructor, as `weak_from_this` gives nothing until a shared pointer owns
    // the pipe.
    void Open(std::string target) {
        OnServer([target = std::move(target)](Pipe& pipe, IServerEndpoint* server) { pipe.Accept(server, target); });
    }

    void Send(std::string frame) {
        OnServer([frame = std::move(frame)](Pipe& pipe, IServerEndpoint*) {
            // There is no server end after a refusal or a break, and the frame is then dropped
            // silently. A frame sent straight after Open is queued behind the accept, so it is not
            // lost.
            if (pipe._serverEnd) {
                pipe._serverEnd->Receive(frame);
            }
        });
    }

    void Break() {
        // Clearing the end makes a second Break do nothing, so Closed is reported once. A pipe
        // still waiting to be accepted is left to Accept, which reports the missing server itself.
        if (std::exchange(_serverEnd, nullptr)) {
            Report(SocketEvent::Kind::Closed, Unreachable);
        }
    }

private:
    void Accept(IServerEndpoint* server, const std::string& target) {
        if (server == nullptr) {
            Report(SocketEvent::Kind::Closed, Unreachable);
            return;
        }
        _serverEnd = server->Accept(target, [this](std::string frame) { Report(SocketEvent::Kind::Frame, frame); });
        if (_serverEnd) {
            Report(SocketEvent::Kind::Opened, {});
        } else {
            Report(SocketEvent::Kind::Closed, "The server refused the socket");
        }
    }

    void OnServer(std::function<void(Pipe&, IServerEndpoint*)> step) {
        // Held weakly, so destroying the channel cancels the steps that have not run, including
        // frames sent just before.
        _transport._outgoing.emplace_back([weak = weak_from_this(), step = std::move(step)](IServerEndpoint* server) {
            if (const auto pipe = weak.lock()) {
                step(*pipe, server);
            }
        });
    }

    void Report(SocketEvent::Kind kind, std::string text) {
        _transport._incoming.emplace_back([weak = weak_from_this(), event = SocketEvent{kind, std::move(text)}] {
            // The lock also keeps the pipe alive while its handler runs, even if the handler
            // destroys the channel.
            if (const auto pipe = weak.lock()) {
                pipe->_onEvent(event);
            }
        });
    }

    InProcessTransport& _transport;
    SocketHandler _onEvent;
    std::unique_ptr<IServerEndpoint::Socket> _serverEnd;
};

class InProcessTransport::PipeChannel final : public Channel {
public:
    explicit PipeChannel(std::shared_ptr<Pipe> pipe) : _pipe(std::move(pipe)) {}

    void Send(std::string frame) override { _pipe->Send(std::move(frame)); }

private:
    std::shared_ptr<Pipe> _pipe;
};

InProcessTransport::InProcessTransport(Route route, bool hasServer) : _route(std::move(route)), _hasServer(hasServer) {}

void InProcessTransport::Send(const ServerAddress& /*address*/, HttpRequest request,
                              std::chrono::milliseconds /*timeout*/, OutcomeHandler onOutcome) {
    _outgoing.emplace_back(
        [this, request = std::move(request), onOutcome = std::move(onOutcome)](IServerEndpoint* server) {
            Outcome outcome = server != nullptr ? Outcome{server->Handle(request)} : Outcome{.failure = Unreachable};
            // The server has already handled the request here; only its answer is replaced. An
            // unreachable server leaves `mayHaveArrived` false instead.
            if (server != nullptr && _answersLost) {
                outcome = {.failure = AnswerLost, .mayHaveArrived = true};
            }
            _incoming.emplace_back([onOutcome, outcome = std::move(outcome)] { onOutcome(outcome); });
        });
}

std::unique_ptr<IServerTransport::Channel> InProcessTransport::Open(const ServerAddress& /*address*/,
                                                                    std::string target,
                                                                    std::chrono::milliseconds /*timeout*/,
                                                                    SocketHandler onEvent) {
    auto pipe = std::make_shared<Pipe>(*this, std::move(onEvent));
    pipe->Open(std::move(target));
    // Forgets pipes whose channels are gone, so the list does not grow with each reconnection.
    std::erase_if(_pipes, [](const auto& known) { return known.expired(); });
    _pipes.push_back(pipe);
    return std::make_unique<PipeChannel>(std::move(pipe));
}

void InProcessTransport::Deliver() {
    // Asked once, so the whole batch meets the same server, or none.
    IServerEndpoint* server = _route();
    if (server == nullptr) {
        for (const auto& known : _pipes) {
            if (const auto pipe = known.lock()) {
                pipe->Break();
            }
        }
    }
    // The queue is swapped out before the loop, since a step or report may add to the queues while
    // they are being run.
    for (const auto& step : std::exchange(_outgoing, {})) {
        step(server);
    }
    for (const auto& report : std::exchange(_incoming, {})) {
        LogFailure(report);
    }
}

}  // namespace hollyfen

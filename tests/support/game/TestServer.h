#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/wire/CommonRecords.h"
#include "game/server/ServerConnector.h"
#include "localserver/LocalServer.h"
#include "platform/server/InProcessTransport.h"
#include "support/core/CoreTest.h"

namespace hollyfen {

/// The local server in memory, with the full rota and debug commands, behind an installed transport. Add one to a
/// `RulesTest` as `TestServer server{*this};` and call `Connect`.
class TestServer final : private IServerEndpoint {
public:
    explicit TestServer(CoreTest& test);

    /// Connects the game, as its start-up would, and steps until the connection is registered.
    NakamaServer& Connect();
    /// Another player on a connection of its own, which is not registered.
    NakamaServer& AddPlayer(const std::string& device);
    /// Moves the test's clock to an hour after the start of that kind's next run.
    void SkipTo(Tournament kind);
    /// While set, requests are carried out and their answers never arrive.
    void LoseAnswers(bool lost) { _transport.SetAnswersLost(lost); }

    /// The payloads with which a command has been sent over a socket.
    const std::vector<std::string>& Sent(const std::string& cmd) { return _sent[cmd]; }

    LocalServer local;
    /// While false, requests fail and sockets break.
    bool isUp = true;
    /// Socket commands that get this envelope and never reach the server.
    std::map<std::string, ServerTransportProtocol> cannedReplies;
    /// When set, sees every HTTP request first, and may answer it.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> interceptHttp;

private:
    class Tap;

    HttpResponse Handle(const HttpRequest& request) override;
    std::unique_ptr<Socket> Accept(std::string_view target, FrameSink send) override;

    CoreTest& _test;
    std::map<std::string, std::vector<std::string>> _sent;
    InProcessTransport _transport{[this] { return isUp ? static_cast<IServerEndpoint*>(this) : nullptr; }};
    Ambient<IServerTransport>::Scope _installed{_transport};
    std::vector<std::unique_ptr<NakamaServer>> _players;
    Owner _pump;

public:
    ServerConnector connector;
};

}  // namespace hollyfen

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/Clock.h"
#include "core/wire/ApiRecords.h"
#include "core/wire/IServerEndpoint.h"
#include "localserver/ServerCall.h"
#include "localserver/ServerRules.h"
#include "localserver/store/Database.h"
#include "localserver/store/ServerKeys.h"

namespace hollyfen {

struct ServerWorld;

/// A small game server on one SQLite file, which the game embeds and `hollyfen-server` puts on the network. Every
/// request is one transaction, committed before it is answered. It must be used from one thread at a time.
class LocalServer final : public IServerEndpoint {
public:
    struct Options {
        /// Without a file, nothing outlasts the server.
        std::filesystem::path database;
        Database::Durability durability = Database::Durability::Process;
        /// What a client must know in order to log in.
        std::string serverKey;
        ServerRules rules;
        /// Accepts the commands that change the schedule and end events.
        bool debug = false;
        std::uint64_t seed = 1;
        /// Where a debug server's balancer sends test players.
        BalancedServer publicAddress;
    };

    LocalServer(Options options, const Clock& clock);
    ~LocalServer() override;

    HttpResponse Handle(const HttpRequest& request) override;
    std::unique_ptr<Socket> Accept(std::string_view target, FrameSink send) override;

    /// Changes the world in one transaction, as a request would, and tells the players who got mail. A change that
    /// `freesRoom` still goes through on a full disk.
    void Transact(const std::function<void(ServerWorld&)>& change, bool freesRoom = false);

private:
    class PlayerSocket;

    std::string Serve(const HttpRequest& request);
    std::string LogIn(const HttpRequest& request);
    void RequireServerKey(const HttpRequest& request) const;
    ServerCall Authenticate(std::string_view token) const;
    /// Answers with the envelope, for a refused command too. Only an unknown command raises.
    ApiRpc RunCommand(const ServerCall& call, const ApiRpc& command);
    /// Lets happen what was due before this request.
    void CatchUp(DateTime now);
    void PublishVersion();
    DateTime Now() const;

    const Options _options;
    const Clock& _clock;
    Database _database;
    std::unique_ptr<ServerKeys> _keys;
    std::unique_ptr<ServerWorld> _world;
    std::vector<PlayerSocket*> _sockets;
};

}  // namespace hollyfen

#pragma once

#include <memory>

#include "core/async/Task.h"
#include "game/server/NakamaServer.h"

namespace hollyfen {

/// The game server that this build plays on, and the one that debug builds and test players use.
ServerAddress ProductionServer();
ServerAddress DevelopmentServer();

/// Makes the connection at the first start and holds it for the rest of the process, across restarts.
class ServerConnector final : public Owner {
public:
    /// At first, tries every second until it connects, and then registers the connection. On a restart, the connection
    /// forgets its listeners and makes sure of its socket.
    void Start(LoginType loginType);

    bool IsConnected() const { return _server && _server->IsConnected(); }

private:
    Task<> ConnectToServer(LoginType loginType);
    Task<> WriteVersion();

    std::unique_ptr<NakamaServer> _server;
    Task<> _connecting;
};

}  // namespace hollyfen

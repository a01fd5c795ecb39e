#pragma once

#include <memory>
#include <string>

#include "core/Ambient.h"
#include "core/time/Clock.h"
#include "core/wire/IServerEndpoint.h"
#include "platform/server/IServerTransport.h"

namespace hollyfen {

/// Decides which game server this launch talks to, and keeps the transport to it installed. It needs the platform and
/// the assets, and must outlive every connection.
class ServerAccess {
public:
    /// `choice` is "local" for the server embedded in the game, "none", or a URL, which replaces the build's hosts.
    /// Throws for anything else.
    ServerAccess(const std::string& choice, const Clock& clock);

    /// Hands the server's answers to the game; call it at the start of every frame.
    void Deliver() { _transport->Deliver(); }

private:
    std::unique_ptr<IServerEndpoint> _embedded;
    std::unique_ptr<IServerTransport> _transport;
    Ambient<IServerTransport>::Scope _installed{*_transport};
};

}  // namespace hollyfen

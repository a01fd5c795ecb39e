/*
 * Turns the launch's choice of server into a transport, either to an endpoint inside the process
 * or over the network. A URL also rewrites the current build settings, so that code which reads
 * them afterwards sees the chosen host.
 */
#include "app/ServerAccess.h"

#include "core/Log.h"
#include "engine/assets/Assets.h"
#include "localserver/LocalServer.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "platform/server/InProcessTransport.h"
#include "platform/server/NetworkTransport.h"

namespace hollyfen {
namespace {

constexpr std::string_view Embedded = "local";
constexpr std::string_view NoServer = "none";
constexpr const char* DatabaseFile = "server.db";

/// The game can be played without its server, so one that cannot start is only logged.
std::unique_ptr<IServerEndpoint> Embed(const Clock& clock) {
    const Device& device = Device::Current();
    const BuildSettings& settings = BuildSettings::Current();
    std::unique_ptr<IServerEndpoint> server;
    // An exception leaves `server` null, and the launch then goes on with a transport that has no
    // endpoint to reach.
    LogFailure([&] {
        std::filesystem::create_directories(device.dataFolder);
        server = std::make_unique<LocalServer>(
            LocalServer::Options{.database = device.dataFolder / DatabaseFile,
                                 .serverKey = settings.serverKey,
                                 .rules = ServerRules::Load(Assets::Current().Root()),
                                 .debug = device.isDebugBuild,
                                 .seed = static_cast<std::uint64_t>(clock.ReadUtc().Ticks()),
                                 .publicAddress = {"local", settings.developmentHost, settings.serverPort}},
            clock);
    });
    return server;
}

std::unique_ptr<IServerTransport> TransportTo(const std::string& choice, IServerEndpoint* embedded) {
    if (choice == Embedded || choice == NoServer) {
        // The endpoint is asked for through a callback, so a change of `isOnline` during the run
        // takes effect: while it is false the answer is null. With "none" it is null throughout.
        // The second argument follows the choice alone, and is true even if the embedded server
        // failed to start.
        return std::make_unique<InProcessTransport>(
            [embedded] { return Device::Current().isOnline ? embedded : nullptr; }, choice == Embedded);
    }
    const ServerAddress address = ServerAddress::Parse(choice);
    BuildSettings& settings = BuildSettings::Current();
    settings.serverScheme = address.scheme;
    settings.productionHost = settings.developmentHost = address.host;
    settings.serverPort = address.port;
    settings.balancerAddress = fmt::format("{}://{}:{}", address.scheme, address.host, address.port);
    return std::make_unique<NetworkTransport>();
}

}  // namespace

// `_embedded` is declared before `_transport`, so it is ready when its bare pointer is passed on,
// and it is destroyed after the transport that holds that pointer.
ServerAccess::ServerAccess(const std::string& choice, const Clock& clock)
    : _embedded(choice == Embedded ? Embed(clock) : nullptr), _transport(TransportTo(choice, _embedded.get())) {}

}  // namespace hollyfen

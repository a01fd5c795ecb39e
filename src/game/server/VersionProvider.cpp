/*
 * Reads one settings record per platform from the game server, under `ApplicationSetup`, through
 * one shared template, so that the platforms differ only in key and type.
 */
#include "game/server/VersionProvider.h"

#include "game/server/NakamaServer.h"

namespace hollyfen::VersionProvider {
namespace {

template <class Settings>
Task<std::optional<Settings>> Read(const char* key) {
    auto* server = ManagersHolder::TryGetManager<NakamaServer>();
    if (server == nullptr) {
        co_return std::nullopt;
    }
    co_return co_await server->ReadDataAsync<Settings>({"ApplicationSetup", key}, std::string());
}

}  // namespace

Task<std::optional<AndroidSettings>> GetAndroidSettings() {
    const auto settings = co_await Read<AndroidSettings>("AndroidSettings");
    Log::Info("androidSettings = {}", settings ? fmt::format("{}", settings->productionVersion) : "");
    co_return settings;
}

Task<std::optional<IOSSettings>> GetIOSSettings() {
    // Not a coroutine: it hands on the task of `Read`, whose key is a literal and so outlives the
    // wait.
    return Read<IOSSettings>("IOSSettings");
}

}  // namespace hollyfen::VersionProvider

namespace hollyfen {

// `IOSSettings` inherits this, so a field added here is read for both platforms.
void AndroidSettings::Describe(Fields& fields) {
    fields("productionVersion", productionVersion);
    fields("updateLink", updateLink);
}

}  // namespace hollyfen

/*
 * Builds the starting set of configurations from the game's assets. Load turns each JSON asset
 * into a manifest entry and a document in the same pass, so both lists share names and order, and
 * ConfigManager::Init writes them to the data folder. The Describe methods give the field names of
 * the manifest's JSON.
 */
#include "game/framework/config/DefaultConfig.h"

#include <fmt/core.h>

#include "core/Errors.h"
#include "engine/assets/Assets.h"
#include "game/framework/config/ConfigManager.h"
#include "platform/BuildSettings.h"

namespace hollyfen {
namespace {

/// A published configuration replaces a shipped one when its version is higher than this.
constexpr int ShippedVersion = 1;

}  // namespace

DefaultConfig DefaultConfig::Load(std::string_view folder) {
    const Assets& assets = Assets::Current();
    DefaultConfig defaults;
    defaults.remoteConfigAddress = BuildSettings::Current().remoteConfigAddress;
    for (const std::string& name : assets.List(folder, ConfigManager::ConfigExtension)) {
        const std::string file = fmt::format("{}/{}{}", folder, name, ConfigManager::ConfigExtension);
        auto text = assets.ReadText(file);
        if (!text) {
            throw Error(fmt::format("Cannot read the default configuration {}", file));
        }
        defaults.manifest.configs.push_back({name, ShippedVersion});
        defaults.defaultConfigs.push_back({name, std::move(*text)});
    }
    // Without this check a wrong folder would pass unnoticed and yield an empty manifest.
    if (defaults.defaultConfigs.empty()) {
        throw Error(fmt::format("No default configurations in {}", (assets.Root() / folder).string()));
    }
    return defaults;
}

void ConfigInfo::Describe(Fields& fields) {
    fields("name", name);
    fields("version", version);
}

void Manifest::Describe(Fields& fields) {
    fields("configs", configs);
}

}  // namespace hollyfen

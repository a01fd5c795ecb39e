#include "game/framework/config/ConfigManager.h"

#include <algorithm>

#include "core/Log.h"
#include "core/io/Files.h"
#include "core/text/Strings.h"

namespace hollyfen {
namespace {

bool IsOutdated(const std::optional<Manifest>& localManifest, const ConfigInfo& remote) {
    if (!localManifest) {
        return true;
    }
    const auto local = std::ranges::find(localManifest->configs, remote.name, &ConfigInfo::name);
    return local == localManifest->configs.end() || local->version < remote.version;
}

}  // namespace

ConfigManager::ConfigManager(std::filesystem::path dataFolder, std::string defaultConfigPath)
    : _dataFolder(std::move(dataFolder)), _defaultConfigPath(std::move(defaultConfigPath)) {}

Task<> ConfigManager::Init() {
    const DefaultConfig defaults = DefaultConfig::Load(_defaultConfigPath);
    _serverUrl = defaults.remoteConfigAddress;
    SetLocalConfig(ManifestAlias, ToJson(defaults.manifest));
    for (const auto& [name, text] : defaults.defaultConfigs) {
        SetLocalConfig(name, text);
    }
    co_return;
}

std::optional<std::string> ConfigManager::GetLocalConfig(std::string_view configName) const {
    return Files::TryRead(PathOf(configName));
}

void ConfigManager::SetLocalConfig(std::string_view configName, std::string_view content) const {
    Files::Write(PathOf(configName), content);
}

Task<> ConfigManager::CheckConfigs(std::optional<Manifest> localManifest, Manifest remoteManifest) {
    for (const ConfigInfo& remote : remoteManifest.configs) {
        if (IsOutdated(localManifest, remote)) {
            co_await UpdateLocalConfig(remote.name);
        }
    }
}

Task<> ConfigManager::UpdateLocalConfig(std::string configName) {
    if (!Files::IsPlainName(configName)) {
        Log::Warning("[ConfigManager] Skipping '{}': it is not a plain file name", configName);
        co_return;
    }
    if (const std::string content = co_await GetURLContent(configName); !content.empty()) {
        SetLocalConfig(configName, content);
    }
}

std::filesystem::path ConfigManager::PathOf(std::string_view configName) const {
    if (!Files::IsPlainName(configName)) {
        throw ArgumentError(fmt::format("'{}' is not the name of a configuration", configName));
    }
    return _dataFolder / std::string(configName).append(ConfigExtension);
}

bool ConfigManager::Read(std::string_view configName, Value config, ClassTags tags) const {
    const std::string text = GetLocalConfig(configName).value_or("");
    if (IsBlank(text)) {
        return false;
    }
    try {
        const Json json = Json::Parse(text);
        ReadJson(json, config, tags);
        return !json.IsNull();
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}{}: {}", configName, ConfigExtension, error.what()));
    }
}

}  // namespace hollyfen

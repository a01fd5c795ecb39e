/*
 * Keeps named JSON configurations as files in one data folder and refreshes them from a server.
 * Init has to run before any download: it writes the shipped documents and their manifest, and
 * sets the server address. CheckConfigs then compares two manifests and hands each outdated name
 * to UpdateLocalConfig, which fetches the text and replaces the file. TryGetConfig reads those
 * same files through Read, so a replaced one counts from the next read on.
 */
#include "game/framework/config/ConfigManager.h"

#include <algorithm>

#include "core/Ambient.h"
#include "core/Log.h"
#include "core/io/Files.h"
#include "core/text/Strings.h"
#include "platform/server/IServerTransport.h"

namespace hollyfen {
namespace {

constexpr auto DownloadTimeout = 30s;

/// Fails unless the server answers with the document.
Task<std::string> Download(std::string url) {
    // The transport answers through a callback. The lambda holds a copy of this completion, and
    // completing it resumes the coroutine at the co_await below.
    const Completion<IServerTransport::Outcome> arrived;
    Ambient<IServerTransport>::Get().Send(
        ServerAddress::Parse(url), {"GET", ServerAddress::TargetOf(url), "", ""}, DownloadTimeout,
        [arrived](IServerTransport::Outcome outcome) { arrived.Complete(std::move(outcome)); });
    const auto outcome = co_await arrived;
    // With no response at all, the transport's own failure text becomes the error; a response with
    // another status reads, say, "status 404".
    if (!outcome.response || outcome.response->status != HttpResponse::Ok) {
        throw Error(outcome.response ? fmt::format("status {}", outcome.response->status) : outcome.failure);
    }
    co_return outcome.response->body;
}

// A name the local manifest lacks counts as outdated, and so does everything when there is no
// local manifest. Otherwise the remote version must be higher: 2 against a local 1 downloads, 2
// against 2 does not.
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
    Files::Replace(PathOf(configName), content);
}

// Both manifests are taken by value, so the coroutine owns them while it waits. The downloads run
// one after another.
Task<> ConfigManager::CheckConfigs(std::optional<Manifest> localManifest, Manifest remoteManifest) {
    for (const ConfigInfo& remote : remoteManifest.configs) {
        if (IsOutdated(localManifest, remote)) {
            co_await UpdateLocalConfig(remote.name);
        }
    }
}

Task<> ConfigManager::UpdateLocalConfig(std::string configName) {
    // PathOf throws for such a name, which would end the loop in CheckConfigs, so it is skipped
    // here before anything is fetched.
    if (!Files::IsPlainName(configName)) {
        Log::Warning("[ConfigManager] Skipping '{}': it is not a plain file name", configName);
        co_return;
    }
    if (const std::string content = co_await GetURLContent(configName); !content.empty()) {
        SetLocalConfig(configName, content);
    }
}

Task<std::string> ConfigManager::GetURLContent(std::string uri) {
    try {
        const char* separator = _serverUrl.ends_with('/') ? "" : "/";
        // The co_await has to stay inside the try: that is where an Error from Download surfaces
        // and becomes the empty text.
        co_return co_await Download(fmt::format("{}{}{}{}", _serverUrl, separator, EscapeUrl(uri), ConfigExtension));
    } catch (const Error& error) {
        Log::Info("[ConfigManager] GetURLContent Exception. Message : {}", error.what());
        co_return "";
    }
}

std::string ConfigManager::FileName(std::string_view configName) {
    return std::string(configName).append(ConfigExtension);
}

std::filesystem::path ConfigManager::PathOf(std::string_view configName) const {
    if (!Files::IsPlainName(configName)) {
        throw ArgumentError(fmt::format("'{}' is not the name of a configuration", configName));
    }
    return _dataFolder / FileName(configName);
}

bool ConfigManager::Read(std::string_view configName, Value config, ClassTags tags) const {
    const std::string text = GetLocalConfig(configName).value_or("");
    if (IsBlank(text)) {
        return false;
    }
    try {
        const Json json = Json::Parse(text);
        ReadJson(json, config, tags);
        // A document that is just `null` parses, yet counts as missing.
        return !json.IsNull();
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", FileName(configName), error.what()));
    }
}

}  // namespace hollyfen

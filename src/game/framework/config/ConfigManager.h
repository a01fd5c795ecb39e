#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/async/Task.h"
#include "core/records/Json.h"
#include "game/framework/ManagersHolder.h"
#include "game/framework/config/ConfigCheck.h"
#include "game/framework/config/DefaultConfig.h"

namespace hollyfen {

/// The game's balance values, as named JSON documents. Every start copies the shipped defaults into the data folder,
/// and every read converts the file there anew.
class ConfigManager final : public IGameManager {
public:
    static constexpr std::string_view ManifestAlias = "manifest";
    static constexpr std::string_view ConfigExtension = ".json";

    /// `defaultConfigPath` is the asset folder of the shipped defaults.
    explicit ConfigManager(std::filesystem::path dataFolder, std::string defaultConfigPath = "configs");

    /// Overwrites the manifest and every shipped configuration. Fails when one cannot be loaded or written.
    Task<> Init();

    /// None when the file is missing or empty, or when the configuration's own check refuses it. A malformed one
    /// raises a JsonError that names it.
    template <class T>
    std::optional<T> TryGetConfig(std::string_view configName, ClassTags tags = ClassTags::Ignore) const {
        T config{};
        if (!Read(configName, ValueOf(config), tags)) {
            return std::nullopt;
        }
        if constexpr (requires(ConfigCheck& check) { config.Check(check); }) {
            ConfigCheck check(FileName(configName));
            config.Check(check);
            if (check.Refused()) {
                return std::nullopt;
            }
        }
        return config;
    }

    /// The name of a configuration's file, which every message about it shows.
    static std::string FileName(std::string_view configName);

    /// Both raise ArgumentError for a name that is not a plain file name.
    std::optional<std::string> GetLocalConfig(std::string_view configName) const;
    void SetLocalConfig(std::string_view configName, std::string_view content) const;
    std::optional<Manifest> GetLocalManifest() const { return TryGetConfig<Manifest>(ManifestAlias); }

    /// Downloads each configuration that is new or newer in the remote manifest. The local manifest stays as it is.
    Task<> CheckConfigs(std::optional<Manifest> localManifest, Manifest remoteManifest);
    /// A failed download writes nothing.
    Task<> UpdateLocalConfig(std::string configName);
    /// The published text of a configuration; empty on failure.
    Task<std::string> GetURLContent(std::string uri);

private:
    std::filesystem::path PathOf(std::string_view configName) const;
    bool Read(std::string_view configName, Value config, ClassTags tags) const;

    std::filesystem::path _dataFolder;
    std::string _defaultConfigPath;
    std::string _serverUrl;
};

}  // namespace hollyfen

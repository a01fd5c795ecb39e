#pragma once

#include <string_view>

#include "game/framework/config/ConfigManager.h"

namespace hollyfen {

/// Reading from here needs no `Init`: `ManagersHolder::Create<ConfigManager>(ShippedConfigFolder)`.
inline constexpr std::string_view ShippedConfigFolder = "assets/configs";

/// A configuration as the game ships it.
template <class T>
T ShippedConfig(std::string_view name, ClassTags tags = ClassTags::Ignore) {
    return ConfigManager(ShippedConfigFolder).TryGetConfig<T>(name, tags).value();
}

}  // namespace hollyfen

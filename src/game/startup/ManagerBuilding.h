#pragma once

// Private to the files of ManagerConstruction: the steps from which each stage of the construction is written. Each
// stage has a file of its own, which includes only its managers' headers, so that a change to one recompiles little.

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "core/Errors.h"
#include "core/Log.h"
#include "game/framework/ManagersHolder.h"
#include "game/framework/config/ConfigManager.h"
#include "game/server/saves/ISaveSystem.h"
#include "game/startup/ManagerConstruction.h"

namespace hollyfen::building {

template <class T>
std::optional<T> Optional(std::string_view configName, ClassTags tags = ClassTags::Ignore) {
    return GetManager<ConfigManager>().TryGetConfig<T>(configName, tags);
}

/// A configuration without which a manager is not built.
template <class T>
struct Needed {
    std::optional<T> config;
};

template <class T>
std::shared_ptr<T> Saved() {
    return GetManager<ISaveSystem>().TryGetSave<T>();
}

template <class T>
constexpr bool IsRequired = false;
template <class T>
constexpr bool IsRequired<Needed<T>> = true;

/// Builds a manager and registers it under `Key`, unless a required configuration is missing: that logs "Unable to
/// find <what>!", or nothing when `what` is empty.
template <class Manager, class Key = Manager, class... Args>
void Build(std::string_view what, Args... args) {
    const auto present = []<class T>(const T& argument) {
        if constexpr (IsRequired<T>) {
            return argument.config.has_value();
        }
        return true;
    };
    const auto unwrap = []<class T>(T& argument) {
        if constexpr (IsRequired<T>) {
            return std::move(*argument.config);
        } else {
            return std::move(argument);
        }
    };
    if ((present(args) && ...)) {
        ManagersHolder::AddManager<Key>(std::make_shared<Manager>(unwrap(args)...));
    } else if (!what.empty()) {
        Log::Error("Unable to find {}!", what);
    }
}

/// For a manager that is built whatever happens.
template <class Manager, class... Args>
Manager& Create(Args... args) {
    return ManagersHolder::Create<Manager>(std::move(args)...);
}

/// Stops the start-up, whose notice then names the missing configurations, unless every one of these was built.
template <class... Managers>
void RequireBuilt() {
    if (!(ManagersHolder::TryGetManager<Managers>() && ...)) {
        throw Error("The main screen cannot be played without the missing configurations");
    }
}

/// Null when it was not built.
template <class Manager>
Manager* Built() {
    return ManagersHolder::TryGetManager<Manager>(GetManagerFilter::SpecificType);
}

}  // namespace hollyfen::building

namespace hollyfen {

template <class T>
auto ManagerConstruction::Required(std::string_view configName, auto... tags) {
    // A missing file is told only where its manager says so; a refused one, by its check, with file and field.
    building::Needed<T> needed{building::Optional<T>(configName, tags...)};
    if (!needed.config) {
        _missingConfigs.emplace_back(configName);
    }
    return needed;
}

}  // namespace hollyfen

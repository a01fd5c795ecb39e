#pragma once

#include <utility>

#include "game/framework/ManagersHolder.h"

namespace hollyfen {

/// Builds a manager in place of the last game's, as a restart and the next start-up do: the old one ends first, so
/// that nothing of it acts in the new game, and every reference that found it looks again and finds the new one.
template <class Manager, class... Args>
Manager& Rebuild(Args&&... args) {
    if (const auto last = ManagersHolder::TryGetShared<Manager>()) {
        last->EndLifetime();
    }
    return ManagersHolder::Create<Manager>(std::forward<Args>(args)...);
}

}  // namespace hollyfen

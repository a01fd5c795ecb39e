#pragma once

#include "core/async/Owner.h"

namespace hollyfen {

/// Owns the routines that belong to no view or manager, or that must outlive the view that starts them. They go on
/// across scene loads, and stop when the game restarts.
///
///     CallAfter(GlobalRoutineHost::Instance(), 2s, [] { ... });
class GlobalRoutineHost final : public Owner {
public:
    static GlobalRoutineHost& Instance();

    /// Listens for the restart on the current bus, so every start calls it after making the bus.
    void Init();

private:
    GlobalRoutineHost() = default;

    void OnGameRestart() { StopAllTasks(); }
};

}  // namespace hollyfen

#pragma once

#include <optional>

#include "core/async/Task.h"
#include "core/time/DateTime.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class NakamaServer;

/// The clock that offers and events trust.
class ITimeProvider : public virtual IGameManager {
public:
    /// Nothing when the server cannot be asked. A time in a wrong form fails the task with a `FormatError`.
    virtual Task<std::optional<DateTime>> GetCurrentTime() = 0;
};

/// Asks the game server for the time, on every call.
class TimeProvider final : public ITimeProvider {
public:
    Task<std::optional<DateTime>> GetCurrentTime() override;

private:
    GameManagerReference<NakamaServer> _server;
};

}  // namespace hollyfen

#include "game/framework/SignalSystem.h"

#include <exception>

#include "core/Log.h"
#include "game/framework/FrameworkSignals.h"

namespace hollyfen {

namespace {

/// Whatever the handlers do, the references hear of the restart after them, and look for the new game's managers.
struct RestartNotice {
    RestartNotice(const RestartNotice&) = delete;
    RestartNotice& operator=(const RestartNotice&) = delete;
    explicit RestartNotice(bool due) : due(due) {}
    ~RestartNotice() {
        if (due) {
            ManagersHolder::NoteRestart();
        }
    }

    bool due;
};

}  // namespace

void SignalSystem::Deliver(std::type_index type, const void* signal) {
    const RestartNotice restart(type == typeid(RestartGameSignal));
    const auto handlers = _callbackMap.find(type);
    if (handlers == _callbackMap.end()) {
        return;
    }
    try {
        handlers->second.Invoke(signal);
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Error, error.what());
        throw;
    }
}

}  // namespace hollyfen

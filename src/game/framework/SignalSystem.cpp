#include "game/framework/SignalSystem.h"

#include <exception>

#include "core/Log.h"

namespace hollyfen {

void SignalSystem::Deliver(std::type_index type, const void* signal) {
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

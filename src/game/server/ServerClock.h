#pragma once

#include "core/time/Clock.h"

namespace hollyfen {

/// The server's time between two "time" replies. Until the first one it is the device's own.
class ServerClock {
public:
    void Synchronise(DateTime serverTime) { _offset = serverTime - Clock::Now(); }
    DateTime Now() const { return Clock::Now() + _offset; }

private:
    TimeSpan _offset;
};

}  // namespace hollyfen

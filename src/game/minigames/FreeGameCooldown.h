#pragma once

#include <string>
#include <utility>

#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"

namespace hollyfen {

/// The wait for a minigame's next free game. It is kept in the data storage, in local time, and at first it is over.
class FreeGameCooldown {
public:
    explicit FreeGameCooldown(std::string key) : _key(std::move(key)) {}

    DateTime End() const;
    bool IsOver() const;

    void Start(TimeSpan length) const;

private:
    std::string _key;
};

}  // namespace hollyfen

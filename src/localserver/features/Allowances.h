#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "core/time/DateTime.h"
#include "localserver/store/Database.h"

namespace hollyfen {

/// How fast play can earn something: `amount` in every `interval`, of which at most `most` can be saved up. The server
/// cannot see a spin, so it bounds what a client claims by a pace that no player reaches.
struct Pace {
    std::int64_t amount = 0;
    std::chrono::seconds interval{1};
    std::int64_t most = 0;
};

/// What each player has earned towards each kind of claim, and not claimed yet.
class Allowances {
public:
    explicit Allowances(Database& database) : _database(database) {}

    /// Takes `amount` from what the player has earned towards `claim`, or refuses the whole claim. A player who has
    /// claimed nothing yet starts with the most.
    void Spend(const std::string& userId, const std::string& claim, const Pace& pace, std::int64_t amount,
               DateTime now);
    /// Takes as much of `amount` as the player has earned, and returns that.
    std::int64_t TakeUpTo(const std::string& userId, const std::string& claim, const Pace& pace, std::int64_t amount,
                          DateTime now);

private:
    struct Level {
        std::int64_t level = 0;
        std::int64_t since = 0;
    };

    Level Earned(const std::string& userId, const std::string& claim, const Pace& pace, DateTime now) const;
    void Keep(const std::string& userId, const std::string& claim, Level left);

    Database& _database;
};

}  // namespace hollyfen

#pragma once

#include <string>

#include "core/records/Fields.h"

namespace hollyfen {

/// Joins the running hack attack.
struct VersionDTO {
    void Describe(Fields& fields);

    std::string version;
    std::string os;
};

struct BetDTO {
    void Describe(Fields& fields);

    int bet = 0;
};

/// The player whom the server offers to be robbed.
struct HackAttackTargetDTO {
    void Describe(Fields& fields);

    std::string id;
    std::string username;
    std::string avatar;
    std::string score;
};

/// Reports a robbery: the victim and the amount.
struct CoinsStealDTO {
    void Describe(Fields& fields);

    std::string id;
    std::string score;
};

/// The range of a robbery at one bet, `max` excluded.
struct StealAmount {
    void Describe(Fields& fields);

    int bet = 0;
    int min = 0;
    int max = 0;
};

}  // namespace hollyfen

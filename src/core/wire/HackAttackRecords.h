#pragma once

#include <string>

#include "core/records/Fields.h"

namespace hollyfen {

/// Joins the running hack attack.
struct VersionDTO {
    void Describe(Fields& fields) {
        fields("version", version);
        fields("os", os);
    }

    std::string version;
    std::string os;
};

struct BetDTO {
    void Describe(Fields& fields) { fields("bet", bet); }

    int bet = 0;
};

/// The player whom the server offers to be robbed.
struct HackAttackTargetDTO {
    void Describe(Fields& fields) {
        fields("id", id);
        fields("username", username);
        fields("avatar", avatar);
        fields("score", score);
    }

    std::string id;
    std::string username;
    std::string avatar;
    std::string score;
};

/// Reports a robbery: the victim and the amount.
struct CoinsStealDTO {
    void Describe(Fields& fields) {
        fields("id", id);
        fields("score", score);
    }

    std::string id;
    std::string score;
};

/// The range of a robbery at one bet, `max` excluded.
struct StealAmount {
    void Describe(Fields& fields) {
        fields("bet", bet);
        fields("min", min);
        fields("max", max);
    }

    int bet = 0;
    int min = 0;
    int max = 0;
};

}  // namespace hollyfen

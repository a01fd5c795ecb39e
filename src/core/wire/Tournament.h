#pragma once

#include <optional>

#include "core/records/EnumNames.h"

namespace hollyfen {

/// The kinds of scheduled event, as the server numbers them.
enum class Tournament {
    None = 0,
    StrawberryTournament = 1,
    ImperialTournament = 2,
    TurboTournamentQualification = 3,
    HalloweenEvent = 4,
    WinterEvent = 5,
    IceRacingQualification = 6,
    HackAttack = 89,
    TurboTournamentFinale = 100,
    IceRaceFinale = 101,
    Masquerade = 102,
};

/// The kind with that number, if there is one.
inline std::optional<Tournament> TournamentOf(int number) {
    for (const Enumerator& kind : Enumerators<Tournament>()) {
        if (kind.value == number) {
            return static_cast<Tournament>(number);
        }
    }
    return std::nullopt;
}

}  // namespace hollyfen

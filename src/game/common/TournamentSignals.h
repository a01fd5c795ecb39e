#pragma once

#include <string>

// The signals of tournaments. A name is that of the `Tournament` value that was current.

namespace hollyfen {

/// The tournament points for a girl's progress step and for a teacher's level-up.
inline constexpr int GirlProgressRewardValue = 10;

/// Offers points to the current tournament. They are lost when there is none.
struct AddTournamentItemsSignal {
    int amount = 0;
    bool useAnimation = true;
};

struct TournamentGainedSignal {
    std::string name;
    int amount = 0;
};

/// The server has entered the player into a tournament.
struct TournamentQualifiedSignal {
    std::string value;
};

/// Repeats on every poll while a result waits to be claimed.
struct TournamentResultSignal {
    std::string value;
};

/// The player has opened the tournament's window.
struct TournamentOpenedSignal {
    std::string value;
};

/// Points from the slot machine have reached the tournament's button, which shows them.
struct TournamentRewardTextSignal {
    int value = 0;
};

/// A leaderboard read has ended, of a tournament or of the hack attack.
struct TableUpdatedSignal {};

}  // namespace hollyfen

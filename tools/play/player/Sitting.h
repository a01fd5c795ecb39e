#pragma once

#include <string_view>

#include "core/async/Owner.h"
#include "play/player/Habits.h"

namespace hollyfen {

class Diary;
class PlaySession;
struct TavelWalletUpdate;

/// One launch of the game, played by the habits until nothing is left to do. It throws at a logged error, a dead end
/// or a reward that stays unpaid.
class Sitting final : public Owner {
public:
    Sitting(PlaySession& session, Diary& diary, RandomSource& chance);

    /// Plays through the start-up, to the main screen.
    void Begin();
    /// Plays until that many locations are complete and the screen is calm. False when the sitting ends first.
    bool PlayUntilCompleted(int locations);

private:
    /// Takes a moment to look at the screen, and taps what a habit calls for.
    void TakeTurn(bool mayStartErrand);
    Seconds CalmFor() const;
    void OnWalletUpdated(const TavelWalletUpdate& update);

    PlaySession& _session;
    Diary& _diary;
    PlayerMind _mind;
    std::string_view _errand = "stages";
    /// When the game was last busy or tapped, and when a balance last changed.
    Seconds _lastBusy;
    Seconds _lastProgress;
};

}  // namespace hollyfen

#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/math/Random.h"
#include "play/Screen.h"

namespace hollyfen {

/// What the simulated player keeps in mind during one sitting.
struct PlayerMind {
    /// Chance of the player's own, so that choices take no draws away from the game.
    RandomSource& chance;
    int energyVideosLeft = 2;
    int coinVideosLeft = 1;
    /// The levels won in the card game that is being played.
    int cardLevel = 0;
};

/// A tap that the player has decided on.
struct PlayerMove {
    Screen::Control control;
    /// What the player sets out to do with it: "spins", "wheel". Empty when the tap only carries on.
    std::string_view errand;
};

// What a player who never pays taps among the controls on screen.

/// The answer to whatever the game has put in front of the player: a window, an overlay, a hint.
std::optional<PlayerMove> Respond(std::span<const Screen::Control> controls, PlayerMind& mind);
/// The next thing worth doing on a calm main screen.
std::optional<PlayerMove> StartErrand(std::span<const Screen::Control> controls, PlayerMind& mind);

}  // namespace hollyfen

#pragma once

#include <span>
#include <string>

namespace hollyfen {

enum class PlayerType { Male = 0, Female = 1 };

/// A made-up player for the slot raid to rob.
struct PlayerData {
    int id = 0;
    PlayerType type = PlayerType::Male;
    /// Empty for those who show the default avatar.
    std::string avatar;
};

std::span<const PlayerData> PresetOpponents();

/// The number of a raid scene that suits the location the player is in: that of its index, or the next.
int DrawRaidScene(int locationIndex);

}  // namespace hollyfen

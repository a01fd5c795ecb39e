#pragma once

#include <string_view>

namespace hollyfen {

// Where the data storage keeps the name and the face that the player chose: the profile writes them, the boards show
// them on the player's own row, and the session's popups ask whether a name was ever asked for.

inline constexpr std::string_view UsernameKey = "Username";
inline constexpr std::string_view AvatarKey = "Avatar";
/// Holds true once the player has chosen a name, or been asked to.
inline constexpr std::string_view PlayerChangedNameKey = "PlayerChangedName";

}  // namespace hollyfen

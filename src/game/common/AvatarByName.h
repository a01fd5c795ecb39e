#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hollyfen {

/// The avatar of a player who chose none, picked from the sprite names by the player's name, so that one player shows
/// one face in the mail, the hack attack and the tournaments alike. Empty when there are no names.
std::string AvatarByName(std::string_view userName, const std::vector<std::string>& spriteNames);

}  // namespace hollyfen

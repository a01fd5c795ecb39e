#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/common/PlayerNameKeys.h"

/// The player's name and face as this device keeps them, between the profile's views and the account on the server.
namespace hollyfen::PlayerProfile {

/// The stored name; `fallback` is stored for a player who has none yet.
std::string Username(std::string_view fallback);
/// A name that the player chose.
void ChooseUsername(const std::string& name);
/// The name that the account holds, once the server has refused the one chosen.
void TakeAccountUsername(const std::string& name);
/// The window that asks for a name has been shown, which counts as asking once.
void NoteAskedForName();

std::optional<std::string> Avatar();
void SetAvatar(const std::string& name);

}  // namespace hollyfen::PlayerProfile

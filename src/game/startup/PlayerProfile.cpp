/*
 * Reads and writes the player's name and avatar in the data storage, which must be registered
 * first. A separate flag records that the player has chosen a name or been asked for one.
 */
#include "game/startup/PlayerProfile.h"

#include "game/framework/DataStorage.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen::PlayerProfile {

std::string Username(std::string_view fallback) {
    return GetManager<DataStorage>().TryGetData(UsernameKey, std::string(fallback));
}

void ChooseUsername(const std::string& name) {
    auto& storage = GetManager<DataStorage>();
    storage.PutData(UsernameKey, name);
    storage.PutData(PlayerChangedNameKey, true);
}

void TakeAccountUsername(const std::string& name) {
    // Leaves the flag alone, since this name was not the player's choice.
    GetManager<DataStorage>().PutData(UsernameKey, name);
}

void NoteAskedForName() {
    GetManager<DataStorage>().PutData(PlayerChangedNameKey, true);
}

std::optional<std::string> Avatar() {
    return GetManager<DataStorage>().TryGetData<std::string>(AvatarKey);
}

void SetAvatar(const std::string& name) {
    GetManager<DataStorage>().PutData(AvatarKey, name);
}

}  // namespace hollyfen::PlayerProfile

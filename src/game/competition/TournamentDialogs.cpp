/*
 * Remembers in the player's storage that the explaining pages were shown; with nothing stored they
 * count as not shown.
 */
#include "game/competition/TournamentDialogs.h"

#include "game/framework/DataStorage.h"

namespace hollyfen::TournamentDialogs {

bool WasTutorialShown(DataStorage& storage) {
    return storage.TryGetData<bool>(WasTutorialShownKey).value_or(false);
}

void MarkTutorialShown(DataStorage& storage) {
    storage.PutData(WasTutorialShownKey, true);
}

}  // namespace hollyfen::TournamentDialogs

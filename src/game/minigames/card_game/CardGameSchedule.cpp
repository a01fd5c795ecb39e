/*
 * Keeps each mode's cooldown and its count of games under keys that end in the mode's number.
 */
#include "game/minigames/card_game/CardGameSchedule.h"

#include <string>

#include "game/common/CardGameSignals.h"
#include "game/framework/DataStorage.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"

namespace hollyfen::CardGameSchedule {

FreeGameCooldown Cooldown(int cardGameId) {
    return FreeGameCooldown("CardGameFree2" + std::to_string(cardGameId));
}

void CountGame(int cardGameId, TimeSpan cooldownLength) {
    auto& storage = GetManager<DataStorage>();
    const std::string attemptsKey = "CardGameMaxTries" + std::to_string(cardGameId);
    if (const FreeGameCooldown cooldown = Cooldown(cardGameId); cooldown.IsOver()) {
        // The count restarts with each free game, and the line at the end then makes it 1.
        storage.PutData(attemptsKey, 0);
        Signals::Fire(CardGameResetSignal{});
        // Must come before the signal below, which would otherwise carry the end of the previous
        // wait.
        cooldown.Start(cooldownLength);
        Signals::Fire(FreeCardGamePlayedSignal{cooldown.End()});
    }
    storage.PutData(attemptsKey, storage.TryGetData(attemptsKey, 0) + 1);
}

}  // namespace hollyfen::CardGameSchedule

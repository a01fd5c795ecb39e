#include "game/minigames/card_game/CardGameSchedule.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/time/Clock.h"
#include "game/framework/DataStorage.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/minigames/card_game/CardGameSignals.h"
#include "game/server/saves/SaveSignals.h"

namespace hollyfen::CardGameSchedule {
namespace {

constexpr std::string_view PaidGamesKey = "CardGamePaidGames";

std::string FreeGameKey(int cardGameId) {
    return "CardGameFree2" + std::to_string(cardGameId);
}

std::string AttemptsKey(int cardGameId) {
    return "CardGameMaxTries" + std::to_string(cardGameId);
}

DataStorage& Storage() {
    return GetManager<DataStorage>();
}

int PaidGames() {
    return Storage().TryGetData<int>(PaidGamesKey).value_or(0);
}

}  // namespace

TimeSpan TimeToFreeGame(int cardGameId) {
    const DateTime now = Clock::Now();
    return Storage().TryGetData(FreeGameKey(cardGameId), now) - now;
}

bool IsFreeGameDue(int cardGameId) {
    return TimeToFreeGame(cardGameId) <= TimeSpan();
}

void CountGame(int cardGameId, TimeSpan cooldown) {
    const std::string attemptsKey = AttemptsKey(cardGameId);
    if (IsFreeGameDue(cardGameId)) {
        Storage().PutData(attemptsKey, 0);
        Signals::Fire(CardGameResetSignal{});
        const DateTime next = Clock::Now() + cooldown;
        Storage().PutData(FreeGameKey(cardGameId), next);
        Signals::Fire(FreeCardGamePlayedSignal{next});
    }
    Storage().PutData(attemptsKey, Storage().TryGetData(attemptsKey, 0) + 1);
}

void AddPaidGame() {
    Storage().PutData(PaidGamesKey, PaidGames() + 1);
    Signals::Fire(SaveGameSignal{});
}

bool HasPaidGame() {
    return PaidGames() > 0;
}

void UsePaidGame() {
    Storage().PutData(PaidGamesKey, std::max(PaidGames() - 1, 0));
}

}  // namespace hollyfen::CardGameSchedule

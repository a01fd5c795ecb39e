/*
 * Builds the storage keys for the duel's progress and reads and writes the values behind them.
 * Stages are kept per girl number, completions and cooldowns per location, and the payer mark once
 * for the player.
 */
#include "game/minigames/dice/DiceRecords.h"

#include <string>
#include <string_view>

#include "game/framework/DataStorage.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen::DiceRecords {
namespace {

constexpr int GirlsPerLocation = 3;
constexpr std::string_view PayerKey = "PlayerPayerKey";

DataStorage& Storage() {
    return GetManager<DataStorage>();
}

std::string StageKey(int girlNumber) {
    return "GirlDiceProgressKey" + std::to_string(girlNumber);
}

}  // namespace

int GetGirlId(int locationIndex, int girlIndex) {
    // Location 2 and girl 1 give 7. The girl's index must stay within 0 to 2: an index of 3 would
    // share its number, and so its stored stage, with the first girl of the next location.
    return locationIndex * GirlsPerLocation + girlIndex;
}

int TryGetCurrentStage(int girlNumber, int stageCount) {
    const int stage = Storage().TryGetData(StageKey(girlNumber), 0);
    // A finished girl is stored with a stage equal to the count, for example 5 of 5. Reading it
    // writes 0 back, so this lookup can change the storage.
    if (stage < stageCount) {
        return stage;
    }
    StoreStage(girlNumber, 0);
    return 0;
}

void StoreStage(int girlNumber, int stage) {
    Storage().PutData(StageKey(girlNumber), stage);
}

void CountCompletion(int locationIndex) {
    const std::string key = "DiceCompletedGirlsKey" + std::to_string(locationIndex);
    Storage().PutData(key, Storage().TryGetData(key, 0) + 1);
}

FreeGameCooldown Cooldown(int locationIndex) {
    return FreeGameCooldown("FreeDiceGameDateKey" + std::to_string(locationIndex));
}

bool IsPayer() {
    return Storage().TryGetData(PayerKey, false);
}

void MarkPayer() {
    Storage().PutData(PayerKey, true);
}

}  // namespace hollyfen::DiceRecords

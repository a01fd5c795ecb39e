#include "game/minigames/dice/DiceRecords.h"

#include <string>
#include <string_view>

#include "core/time/Clock.h"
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

std::string CooldownKey(int locationIndex) {
    return "FreeDiceGameDateKey" + std::to_string(locationIndex);
}

std::string_view CreditKey(Credit credit) {
    return credit == Credit::Continue ? "DicePaidContinuesKey" : "DicePaidGamesKey";
}

void Add(std::string_view key, int amount) {
    Storage().PutData(key, Storage().TryGetData(key, 0) + amount);
}

}  // namespace

int GetGirlId(int locationIndex, int girlIndex) {
    return locationIndex * GirlsPerLocation + girlIndex;
}

int TryGetCurrentStage(int girlNumber, int stageCount) {
    const int stage = Storage().TryGetData(StageKey(girlNumber), 0);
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
    Add("DiceCompletedGirlsKey" + std::to_string(locationIndex), 1);
}

DateTime CooldownEnd(int locationIndex) {
    return Storage().TryGetData(CooldownKey(locationIndex), Clock::Now());
}

void StoreCooldownEnd(int locationIndex, DateTime end) {
    Storage().PutData(CooldownKey(locationIndex), end);
}

bool IsPayer() {
    return Storage().TryGetData(PayerKey, false);
}

void MarkPayer() {
    Storage().PutData(PayerKey, true);
}

bool HasCredit(Credit credit) {
    return Storage().TryGetData<int>(CreditKey(credit)).value_or(0) > 0;
}

void AddCredit(Credit credit) {
    Add(CreditKey(credit), 1);
}

void SpendCredit(Credit credit) {
    if (HasCredit(credit)) {
        Add(CreditKey(credit), -1);
    }
}

}  // namespace hollyfen::DiceRecords

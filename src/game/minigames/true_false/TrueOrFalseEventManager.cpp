/*
 * Keeps a twelve-hour rest after each completion by storing its end, which the constructor reads
 * back.
 */
#include "game/minigames/true_false/TrueOrFalseEventManager.h"

#include <utility>

#include "core/time/Clock.h"
#include "game/framework/DataStorage.h"

namespace hollyfen {
namespace {

constexpr auto Cooldown = 12h;

}  // namespace

// `_dataStorage` is declared before `_cooldownEnd`, so it is ready for this read. With nothing
// stored, the earliest date leaves no cooldown.
TrueOrFalseEventManager::TrueOrFalseEventManager(TrueOrFalseEventConfig config)
    : _config(std::move(config)), _cooldownEnd(_dataStorage->TryGetData(CooldownKey, DateTime::MinValue())) {}

TimeSpan TrueOrFalseEventManager::TimeLeft() const {
    return _cooldownEnd - Clock::Now();
}

void TrueOrFalseEventManager::OnGirlCompleted() {
    _cooldownEnd = Clock::Now() + Cooldown;
    _dataStorage->PutData(CooldownKey, _cooldownEnd);
}

void TrueOrFalseEventConfig::Describe(Fields& fields) {
    fields("betRewards", betRewards);
}

}  // namespace hollyfen

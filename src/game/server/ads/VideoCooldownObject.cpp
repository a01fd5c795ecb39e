/*
 * Counts watches within a period that each watch restarts, and switches a cooldown on at the limit
 * and off once the period has run out. Changes are written to the data storage and read back by
 * the constructor, so a cooldown survives a restart. Expiry is noticed only when `CheckExpiration`
 * is called.
 */
#include "game/server/ads/VideoCooldownObject.h"

#include "core/time/Clock.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

constexpr std::string_view OnCooldownPrefix = "VideoCooldown_";
constexpr std::string_view ExpirationPrefix = "VideoCooldownExp_";
constexpr std::string_view WatchesPrefix = "VideoCooldownWatches_";

}  // namespace

// `Key` uses `_type` and the reads use `_dataStorage`, so both must stay declared ahead of the
// fields loaded here. With nothing stored, a full period starts now, with 0 watches.
VideoCooldownObject::VideoCooldownObject(VideoCooldownObjectType type, TimeSpan cooldown, int totalWatches)
    : _type(type),
      _cooldown(cooldown),
      _totalWatches(totalWatches),
      _expirationDate(_dataStorage->TryGetData<DateTime>(Key(ExpirationPrefix)).value_or(Clock::Now() + cooldown)),
      _watches(_dataStorage->TryGetData<int>(Key(WatchesPrefix)).value_or(0)),
      _onCooldown(_dataStorage->TryGetData(Key(OnCooldownPrefix), false)) {}

void VideoCooldownObject::IncreaseWatches() {
    // With a limit of 3, the third watch sets the count back to 0 and starts the cooldown;
    // `StartPeriod` then saves that 0.
    if (++_watches >= _totalWatches) {
        _watches = 0;
        SetOnCooldown(true);
        Signals::Fire(VideoCooldownSignal{_type});
    }
    StartPeriod();
}

void VideoCooldownObject::CheckExpiration() {
    if (Clock::Now() <= _expirationDate) {
        return;
    }
    SetOnCooldown(false);
    _watches = 0;
    StartPeriod();
    // Called last, so that the callback sees the renewed period.
    if (onExpired) {
        onExpired(*this);
    }
}

std::string VideoCooldownObject::Key(std::string_view prefix) const {
    return std::string(prefix) + EnumName(_type);
}

void VideoCooldownObject::SetOnCooldown(bool onCooldown) {
    _onCooldown = onCooldown;
    _dataStorage->PutData(Key(OnCooldownPrefix), onCooldown);
}

void VideoCooldownObject::StartPeriod() {
    _expirationDate = Clock::Now() + _cooldown;
    _dataStorage->PutData(Key(ExpirationPrefix), _expirationDate);
    _dataStorage->PutData(Key(WatchesPrefix), _watches);
}

}  // namespace hollyfen

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/time/DateTime.h"
#include "game/framework/DataStorage.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

enum class VideoCooldownObjectType { Energy, Money };

struct VideoCooldownSignal {
    VideoCooldownObjectType type{};
};

struct VideoCooldownExpiredSignal {
    VideoCooldownObjectType type{};
};

/// Counts the videos of one kind, and goes on cooldown after a number of them. Its state lives in the data storage.
class VideoCooldownObject {
public:
    VideoCooldownObject(VideoCooldownObjectType type, TimeSpan cooldown, int totalWatches);

    VideoCooldownObjectType Type() const { return _type; }
    int TotalWatches() const { return _totalWatches; }
    int CurrentWatches() const { return _watches; }
    bool OnCooldown() const { return _onCooldown; }
    /// The end of the current period, in local time. Every watch starts the period again.
    DateTime ExpirationDate() const { return _expirationDate; }

    void IncreaseWatches();
    void CheckExpiration();

    std::function<void(const VideoCooldownObject&)> onExpired;

private:
    std::string Key(std::string_view prefix) const;
    void SetOnCooldown(bool onCooldown);
    void StartPeriod();

    GameManagerReference<DataStorage> _dataStorage;
    VideoCooldownObjectType _type;
    TimeSpan _cooldown;
    int _totalWatches;
    DateTime _expirationDate;
    int _watches;
    bool _onCooldown;
};

}  // namespace hollyfen

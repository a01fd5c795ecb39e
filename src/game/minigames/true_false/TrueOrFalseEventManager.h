#pragma once

#include <map>
#include <string_view>

#include "core/records/Fields.h"
#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class DataStorage;

/// The configuration "TrueOrFalseEventConfig".
struct TrueOrFalseEventConfig {
    void Describe(Fields& fields);

    std::map<int, int> betRewards;
};

/// The quiz's earlier rule, which rested the event for twelve hours after each girl. `TrueFalseManager` runs it now.
class TrueOrFalseEventManager final : public IGameManager {
public:
    static constexpr std::string_view CooldownKey = "TrueOrFalseCooldown";

    explicit TrueOrFalseEventManager(TrueOrFalseEventConfig config);

    const std::map<int, int>& BetRewards() const { return _config.betRewards; }
    TimeSpan TimeLeft() const;
    bool IsCooldown() const { return TimeLeft() > TimeSpan::Zero(); }
    bool IsEventActive() const { return !IsCooldown(); }

    void OnGirlCompleted();

private:
    TrueOrFalseEventConfig _config;
    GameManagerReference<DataStorage> _dataStorage;
    DateTime _cooldownEnd;
};

}  // namespace hollyfen

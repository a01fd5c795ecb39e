#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/math/BigInteger.h"
#include "core/records/Fields.h"
#include "game/server/ads/VideoCooldownObject.h"

namespace hollyfen {

/// One step of a ladder.
struct WatchReward {
    /// A formula; {0} is the player's level.
    std::string reward;

    void Describe(Fields& fields);
};

struct FreeEnergyWatchConfig {
    static constexpr std::string_view ConfigName = "FreeEnergyWatchConfig";

    /// What the out-of-energy window sells.
    std::string productId;
    std::vector<WatchReward> energyWatchRewards;

    void Describe(Fields& fields);
};

struct FreeMoneyWatchConfig {
    static constexpr std::string_view ConfigName = "FreeMoneyWatchConfig";

    std::vector<WatchReward> moneyWatchRewards;

    void Describe(Fields& fields);
};

/// The rewards that one video after another pays, and the stored step that the next one gets. After the last step it
/// starts again. The free buttons and the out-of windows climb the same two ladders.
class WatchLadder {
public:
    static constexpr std::string_view EnergyCurrentReward = "EnergyCurrentReward";
    static constexpr std::string_view MoneyCurrentReward = "FMoneyCurrentReward";

    static WatchLadder For(VideoCooldownObjectType kind);

    /// A stored step outside the ladder, which a shorter configuration leaves behind, reads as the first.
    int Step() const;
    /// At the player's level, as are all amounts; none when the ladder has no step.
    std::optional<BigInteger> CurrentAmount() const;
    int Size() const { return static_cast<int>(_steps.size()); }
    std::vector<BigInteger> Amounts() const;

    void Advance() const;
    void Restart() const;

    /// Where the out-of-coins and out-of-energy windows keep the time of their last paid video.
    static constexpr std::string_view OutOfMoneyDateKey = "OutOfMoneyDate";
    static constexpr std::string_view OutOfEnergyDateKey = "OutOfEnergyyDate";
    /// An out-of window's video of this kind has been watched to the end, now.
    static void NoteOutOfCurrencyVideo(VideoCooldownObjectType kind);

private:
    WatchLadder(std::string_view stepKey, std::vector<WatchReward> steps);

    std::string_view _stepKey;
    std::vector<WatchReward> _steps;
};

}  // namespace hollyfen

#pragma once

#include <string>
#include <vector>

#include "core/async/Owner.h"
#include "game/shop/TempPackReward.h"

namespace hollyfen {

/// One kind of pack: a store product that is offered for a limited time.
struct TempPackConfig {
    std::string packId;
    std::string purchaseId;
    /// The key of the window that sells it.
    std::string windowType;
    float activityTimeSeconds = 0;
    TempPackRewards rewards;

    void Describe(Fields& fields);
};

/// The configuration "TempPacks".
struct TempPackConfigs {
    std::vector<TempPackConfig> packs;

    void Describe(Fields& fields);
};

/// A snapshot of a running pack, with its own copies of the rewards.
struct TempPackInfo : TempPackConfig {
    Seconds timeLeft{};
};

/// A pack has run out, or was bought or denied.
struct TempPackExpiredSignal {
    TempPackInfo info;
    bool fromInit = false;
};

/// A running pack and its countdown.
class TempPack {
public:
    TempPack() = default;
    explicit TempPack(TempPackConfig config);

    const TempPackConfig& Config() const { return _config; }
    TempPackInfo Snapshot() const;

    Seconds GetTimeLeft() const { return _timeLeft; }
    /// Resumes a saved pack after a time away. A clock that was set back leaves its time as it was.
    void Initialize(Seconds elapsedTime);
    void Tick(Seconds elapsed);

    void Describe(Fields& fields);

private:
    TempPackConfig _config;
    /// A float is too coarse to count frames off two days, so `_timer` only carries this to the save and back.
    Seconds _timeLeft{};
    float _timer = 0;
    /// The save has a place for a callback here, which is always empty.
    SharedValue _onExpired;
};

}  // namespace hollyfen

#pragma once

#include <optional>
#include <vector>

#include "core/time/DateTime.h"
#include "game/framework/ManagersHolder.h"
#include "game/server/ads/VideoCooldownObject.h"

namespace hollyfen {

/// Limits how many rewarded videos of a kind can be watched in a row. A kind without a cooldown object is always
/// free, and the game gives it none at present.
class VideoAdCooldownManager final : public IGameManager {
public:
    explicit VideoAdCooldownManager(std::vector<VideoCooldownObject> cooldowns = {});

    bool IsOnCooldown(VideoCooldownObjectType type) const;
    std::optional<DateTime> GetExpirationDate(VideoCooldownObjectType type) const;
    std::optional<int> GetWatches(VideoCooldownObjectType type) const;
    void IncreaseWatches(VideoCooldownObjectType type);

    static void CooldownExpired(const VideoCooldownObject& cooldown);

private:
    std::vector<VideoCooldownObject> _cooldowns;
};

}  // namespace hollyfen

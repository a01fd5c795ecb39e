#include "localserver/features/Allowances.h"

#include <algorithm>

#include "localserver/Refusal.h"

namespace hollyfen {

void Allowances::Spend(const std::string& userId, const std::string& claim, const Pace& pace, std::int64_t amount,
                       DateTime now) {
    if (amount <= 0) {
        return;
    }
    struct Saved {
        std::int64_t level;
        std::int64_t since;
    };
    const std::int64_t seconds = now.ToUnixSeconds();
    const auto saved = _database.SelectOne<Saved, std::int64_t, std::int64_t>(
        "SELECT level, since FROM allowances WHERE user = ? AND claim = ?", userId, claim);
    std::int64_t level = pace.most;
    std::int64_t since = seconds;
    if (saved) {
        // Whole intervals only, so that frequent claims still earn; and no more of them than fill it up.
        const std::int64_t interval = std::max<std::int64_t>(1, pace.interval.count());
        const std::int64_t steps = std::clamp<std::int64_t>((seconds - saved->since) / interval, 0,
                                                            pace.most / std::max<std::int64_t>(1, pace.amount) + 1);
        level = std::min(pace.most, saved->level + steps * pace.amount);
        since = level == pace.most ? seconds : saved->since + steps * interval;
    }
    if (amount > level) {
        throw Refusal(Refusal::Reason::ResourceExhausted, "That is more than play can have earned by now");
    }
    _database.Run("INSERT INTO allowances VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE SET level = ?3, since = ?4",
                  userId, claim, level - amount, since);
}

}  // namespace hollyfen

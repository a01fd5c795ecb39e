/*
 * Limits what a player can claim by a level that refills with time up to a cap, kept per user and
 * claim. Earned works out the present level without writing it; Spend and TakeUpTo subtract from
 * it and store the rest through Keep. Spend is all or nothing, while TakeUpTo grants what is left,
 * possibly 0.
 */
#include "localserver/features/Allowances.h"

#include <algorithm>

#include "localserver/Refusal.h"

namespace hollyfen {

void Allowances::Spend(const std::string& userId, const std::string& claim, const Pace& pace, std::int64_t amount,
                       DateTime now) {
    if (amount <= 0) {
        return;
    }
    const Level earned = Earned(userId, claim, pace, now);
    if (amount > earned.level) {
        throw Refusal(Refusal::Reason::ResourceExhausted, "That is more than play can have earned by now");
    }
    Keep(userId, claim, {earned.level - amount, earned.since});
}

std::int64_t Allowances::TakeUpTo(const std::string& userId, const std::string& claim, const Pace& pace,
                                  std::int64_t amount, DateTime now) {
    if (amount <= 0) {
        return 0;
    }
    const Level earned = Earned(userId, claim, pace, now);
    const std::int64_t taken = std::min(amount, earned.level);
    Keep(userId, claim, {earned.level - taken, earned.since});
    return taken;
}

Allowances::Level Allowances::Earned(const std::string& userId, const std::string& claim, const Pace& pace,
                                     DateTime now) const {
    const std::int64_t seconds = now.ToUnixSeconds();
    const auto saved = _database.SelectOne<Level, std::int64_t, std::int64_t>(
        "SELECT level, since FROM allowances WHERE user = ? AND claim = ?", userId, claim);
    if (!saved) {
        // A first claim finds no row and starts with a full allowance.
        return {pace.most, seconds};
    }
    // Whole intervals only, so that frequent claims still earn; and no more of them than fill it up.
    const std::int64_t interval = std::max<std::int64_t>(1, pace.interval.count());
    // At least 0, in case the clock is behind the saved time. With a cap of 100 and 30 per
    // interval, at most 4 steps count, which also keeps the product below small after a long
    // absence.
    const std::int64_t steps = std::clamp<std::int64_t>((seconds - saved->since) / interval, 0,
                                                        pace.most / std::max<std::int64_t>(1, pace.amount) + 1);
    const std::int64_t level = std::min(pace.most, saved->level + steps * pace.amount);
    // Time short of a whole interval is carried over: at 60 seconds each, 150 seconds move the
    // start by 120. A full level restarts at the present, so waiting at the cap earns nothing
    // extra.
    return {level, level == pace.most ? seconds : saved->since + steps * interval};
}

void Allowances::Keep(const std::string& userId, const std::string& claim, Level left) {
    _database.Run("INSERT INTO allowances VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE SET level = ?3, since = ?4",
                  userId, claim, left.level, left.since);
}

}  // namespace hollyfen

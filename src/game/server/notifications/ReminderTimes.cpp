/*
 * Works out reminder times purely from the values passed in, the current time included.
 */
#include "game/server/notifications/ReminderTimes.h"

#include <algorithm>

namespace hollyfen {
namespace {

/// The estimate counts this much energy to a tick, whatever a tick really gives.
constexpr int AssumedTickAmount = 5;
constexpr int DaysPerWeek = 7;

}  // namespace

TimeSpan TimeUntilFullEnergy(const EnergyOutlook& outlook) {
    const BigInteger missing = std::max<BigInteger>(outlook.maxEnergy - (outlook.energy + outlook.tickAmount), 0);
    // Rounds up: with a maximum of 50, energy 20 and a next tick of 3, 27 is missing, and (27 + 4)
    // / 5 gives 6 further cooldowns.
    const BigInteger furtherTicks = (missing + AssumedTickAmount - 1) / AssumedTickAmount;
    return outlook.untilNextTick + outlook.cooldown * furtherTicks.ToDouble();
}

DateTime NextTimeOfDay(DateTime now, TimeSpan timeOfDay) {
    // At exactly the given time, the answer is tomorrow.
    return now.Date().AddDays(now.TimeOfDay() < timeOfDay ? 0 : 1) + timeOfDay;
}

std::array<DateTime, 3> WeeklyTimes(DateTime now, DayOfWeek day, TimeSpan timeOfDay) {
    // Adding 7 avoids a negative remainder: from day 5 to day 1 is (1 - 5 + 7) % 7 = 3 days. The
    // same day gives 0, even if the time has passed.
    const int daysAhead = (static_cast<int>(day) - static_cast<int>(now.Weekday()) + DaysPerWeek) % DaysPerWeek;
    const auto inWeek = [&](int week) {
        return (now.Date().AddDays(daysAhead + week * DaysPerWeek) + timeOfDay).ToLocalTime();
    };
    return {inWeek(0), inWeek(1), inWeek(2)};
}

}  // namespace hollyfen

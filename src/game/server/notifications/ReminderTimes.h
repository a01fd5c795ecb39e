#pragma once

#include <array>

#include "core/math/BigInteger.h"
#include "core/time/DateTime.h"

// When the reminders are due. All dates are local.

namespace hollyfen {

struct EnergyOutlook {
    BigInteger energy;
    int maxEnergy = 0;
    int tickAmount = 0;
    TimeSpan cooldown;
    TimeSpan untilNextTick;
};

/// For energy that is below its maximum.
TimeSpan TimeUntilFullEnergy(const EnergyOutlook& outlook);

/// Today while that time is still to come, and otherwise tomorrow.
DateTime NextTimeOfDay(DateTime now, TimeSpan timeOfDay);

/// That time on three weeks' such days, by the clock of `now`'s kind. Today counts, even when the time has passed.
std::array<DateTime, 3> WeeklyTimes(DateTime now, DayOfWeek day, TimeSpan timeOfDay);

}  // namespace hollyfen

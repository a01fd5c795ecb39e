#pragma once

#include "core/time/DateTime.h"

// The weekday and hour arithmetic of the timed features. The weekday functions give midnight plus `addHours`.

namespace hollyfen {

/// That weekday in the Monday-to-Sunday week of `date`, which may lie ahead of it.
DateTime StartOfWeek(DateTime date, DayOfWeek startOfWeek, int addHours = 0);

/// The first such weekday after the day of `start`.
DateTime GetDayAfter(DateTime start, DayOfWeek dayOfWeek, int addHours = 0);

/// The day of `start` or the first such weekday after it, so the result may be earlier the same day.
DateTime GetNextDate(DateTime start, DayOfWeek dayOfWeek, int addHours = 0);

/// The day of `start` or the last such weekday before it.
DateTime GetLastDate(DateTime start, DayOfWeek dayOfWeek, int addHours = 0);

/// The latest daily reset at that hour.
DateTime GetDateForHours(DateTime start, int hours);

inline int GetNumberOfWeek(DateTime time) {
    return time.WeekOfYear();
}

}  // namespace hollyfen

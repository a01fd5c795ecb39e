/*
 * Finds weekdays and reset hours around a date by counting whole days from its midnight.
 */
#include "game/framework/format/DateTimeExtensions.h"

#include <chrono>

namespace hollyfen {
namespace {

constexpr int DaysPerWeek = 7;

/// How many days ahead of `from` the weekday `to` lies, 0 to 6.
int DaysUntil(DayOfWeek from, DayOfWeek to) {
    // Adding a week before the modulo keeps the result from going negative: Monday to Sunday is 6,
    // Sunday to Monday 1.
    return (static_cast<int>(to) - static_cast<int>(from) + DaysPerWeek) % DaysPerWeek;
}

DateTime DayAt(DateTime date, int daysAhead, int hour) {
    return date.Date() + (std::chrono::days(daysAhead) + std::chrono::hours(hour));
}

}  // namespace

DateTime StartOfWeek(DateTime date, DayOfWeek startOfWeek, int addHours) {
    // Both weekdays are counted from Monday. For a Wednesday, Monday gives 0 - 2 = -2 days and
    // Sunday 6 - 2 = 4.
    return DayAt(date, DaysUntil(DayOfWeek::Monday, startOfWeek) - DaysUntil(DayOfWeek::Monday, date.Weekday()),
                 addHours);
}

DateTime GetDayAfter(DateTime start, DayOfWeek dayOfWeek, int addHours) {
    // Searching from the next day makes Monday to Monday a full week.
    return GetNextDate(DayAt(start, 1, 0), dayOfWeek, addHours);
}

DateTime GetNextDate(DateTime start, DayOfWeek dayOfWeek, int addHours) {
    return DayAt(start, DaysUntil(start.Weekday(), dayOfWeek), addHours);
}

DateTime GetLastDate(DateTime start, DayOfWeek dayOfWeek, int addHours) {
    return DayAt(start, -DaysUntil(dayOfWeek, start.Weekday()), addHours);
}

DateTime GetDateForHours(DateTime start, int hours) {
    // For hour 5, 07:00 gives today's 05:00 and 03:00 gives yesterday's.
    return DayAt(start, start.Hour() >= hours ? 0 : -1, hours);
}

}  // namespace hollyfen

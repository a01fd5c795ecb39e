#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/ToStringFormatter.h"
#include "core/time/TimeSpan.h"

namespace hollyfen {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A wall-clock reading from year 1 to 9999, in ticks of 100 ns. The kind only steers conversions: comparing and
/// subtracting ignore it. The default value is the zero date. Leaving the range raises ArgumentError.
class DateTime {
public:
    /// How dates travel to and from the game server.
    static constexpr std::string_view ServerPattern = "yyyy-MM-dd HH:mm:ss";
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return FromTicks(MaxTicks); }
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// A UTC date.
    static DateTime FromUnixSeconds(std::int64_t seconds);

    /// Reads "yyyy-MM-dd", optionally followed by a blank or "T", "HH:mm[:ss[.fffffff]]" and a zone ("Z", "+02:00").
    /// A text with a zone gives a UTC date, any other an unspecified one. Parse raises FormatError.
    static DateTime Parse(std::string_view text);
    static std::optional<DateTime> TryParse(std::string_view text);
    /// Reads exactly what ToString writes for the pattern. ParseExact raises FormatError.
    static DateTime ParseExact(std::string_view text, std::string_view pattern = ServerPattern);
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern = ServerPattern);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    DayOfWeek Weekday() const;
    int DayOfYear() const;
    /// Weeks begin on Sunday, and week 1 holds the first of January.
    int WeekOfYear() const;
    /// Midnight at the start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    /// The same reading under another kind.
    DateTime WithKind(DateTimeKind kind) const { return FromTicks(_ticks, kind); }
    /// In the installed clock's zone. An unspecified date is taken to be of the other kind.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    /// Takes the reading as UTC, whatever its kind.
    std::int64_t ToUnixSeconds() const;

    /// Fills yyyy, MM, MMM, dd, ddd, HH, mm, ss and f; text in single quotes stands as it is.
    std::string ToString(std::string_view pattern = ServerPattern) const;

    DateTime& operator+=(TimeSpan span);
    DateTime& operator-=(TimeSpan span) { return *this += -span; }

    friend DateTime operator+(DateTime date, TimeSpan span) { return date += span; }
    friend DateTime operator-(DateTime date, TimeSpan span) { return date -= span; }
    friend constexpr TimeSpan operator-(DateTime left, DateTime right) {
        return TimeSpan::FromTicks(left._ticks - right._ticks);
    }
    friend constexpr bool operator==(DateTime left, DateTime right) { return left._ticks == right._ticks; }
    friend constexpr std::strong_ordering operator<=>(DateTime left, DateTime right) {
        return left._ticks <=> right._ticks;
    }
    friend std::ostream& operator<<(std::ostream& stream, DateTime date);

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace hollyfen

template <>
struct fmt::formatter<hollyfen::DateTime> : hollyfen::ToStringFormatter {};

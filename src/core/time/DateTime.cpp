/*
 * Keeps a date as ticks since the start of year 1 and converts it to and from calendar parts,
 * text, Unix time and other zones. Parsing reads a pattern's tokens into `Parts`, which `Compose`
 * checks and turns into ticks; `ToString` goes the other way with the same letters. Ticks pass
 * through `FromTicks`, which guards their range, and zone changes ask `Clock` for the offset.
 */
#include "core/time/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ostream>
#include <span>

#include "core/Errors.h"
#include "core/text/Strings.h"
#include "core/time/Clock.h"
#include "core/time/TimePattern.h"

namespace hollyfen {
namespace {

using TimePattern::Take;
using TimePattern::TakeNumber;

// Days from 1 January of year 1, where the ticks start, to 1 January 1970, where chrono starts.
constexpr std::int64_t UnixEpochDay = 719'162;
constexpr std::int64_t UnixEpochSecond = UnixEpochDay * 24 * 60 * 60;
// Three letters "d" or "M" stand for a name instead of a number.
constexpr std::size_t NameWidth = 3;
// Starts with Sunday, because `Weekday` is used as the index and gives 0 for it.
constexpr std::array<std::string_view, 7> DayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// Year, month, day, hour, minute and second, in the order of their pattern letters.
using Parts = std::array<int, 6>;
// A letter's position here is the index of its value in `Parts`, so the two orders must stay the
// same.
constexpr std::string_view PartLetters = "yMdHms";

std::optional<DateTime> Compose(const Parts& parts) {
    const auto [year, month, day, hour, minute, second] = parts;
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // Checked before chrono gets the numbers, since its year, month and day fields are too narrow
    // for every int.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    const auto date = std::chrono::year(year) / month / day;
    // Catches days that the month does not have, such as 30 February.
    if (!date.ok()) {
        return std::nullopt;
    }
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + UnixEpochDay;
    return DateTime::FromTicks((((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond);
}

std::chrono::year_month_day CalendarDate(DateTime date) {
    // The reverse of the day count in `Compose`. Ticks are not negative, so the division drops the
    // time of day.
    return std::chrono::sys_days(std::chrono::days(date.Ticks() / TimeSpan::TicksPerDay - UnixEpochDay));
}

/// Zone conversions stop at the ends of the calendar, so that the zero date can be converted in any zone.
DateTime ShiftClamped(DateTime date, TimeSpan offset, DateTimeKind kind) {
    return DateTime::FromTicks(std::clamp<std::int64_t>(date.Ticks() + offset.Ticks(), 0, DateTime::MaxTicks), kind);
}

/// The name's place in the list, counted from 1.
std::optional<int> TakeName(std::string_view& text, std::span<const std::string_view> names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (Take(text, names[i])) {
            return static_cast<int>(i) + 1;
        }
    }
    return std::nullopt;
}

bool TakeToken(std::string_view& text, TimePattern::Token token, Parts& parts) {
    const auto [letter, width] = token;
    if (width == 0) {
        return Take(text, {&letter, 1});
    }
    // The weekday must be there, but it is not stored or compared with the date.
    if (letter == 'd' && width == NameWidth) {
        return TakeName(text, DayNames).has_value();
    }
    // The digit limits passed on are 1 and 2 for "M", and 4 and 4 for "yyyy".
    const auto value = letter == 'M' && width == NameWidth ? TakeName(text, MonthNames)
                                                           : TakeNumber(text, width, std::max<std::size_t>(width, 2));
    parts[PartLetters.find(letter)] = value.value_or(0);
    return value.has_value();
}

bool TakePattern(std::string_view& text, std::string_view pattern, Parts& parts) {
    // Stops at the first token that fails; `text` and `parts` may have changed by then, so they
    // mean nothing after a false result.
    return std::ranges::all_of(TimePattern::Split(pattern, PartLetters),
                               [&](TimePattern::Token token) { return TakeToken(text, token, parts); });
}

// Without a zone the date keeps its kind; with one, the result is in UTC.
std::optional<DateTime> ApplyZone(DateTime date, std::string_view zone) {
    if (zone.empty()) {
        return date;
    }
    if (zone == "Z") {
        return date.WithKind(DateTimeKind::Utc);
    }
    const bool ahead = Take(zone, "+");
    // The minus is tried only when there was no plus; with neither there are no hours, and the
    // zone is refused below.
    const auto hours = ahead || Take(zone, "-") ? TakeNumber(zone, 2, 2) : std::nullopt;
    Take(zone, ":");
    // The colon and the minutes may be absent: "+02", "+0200" and "+02:00" mean the same.
    const int minutes = TakeNumber(zone, 2, 2).value_or(0);
    if (!hours || !zone.empty()) {
        return std::nullopt;
    }
    const TimeSpan offset = std::chrono::minutes(*hours * 60 + minutes);
    // A zone ahead of UTC has the later clock, so its offset is subtracted: 12:00+02:00 is 10:00
    // in UTC.
    return ShiftClamped(date, ahead ? -offset : offset, DateTimeKind::Utc);
}

DateTime Required(std::optional<DateTime> date, std::string_view text) {
    if (!date) {
        throw FormatError(fmt::format("'{}' is not a valid date", text));
    }
    return *date;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const auto date = Compose({year, month, day, hour, minute, second});
    if (!date) {
        throw ArgumentError(fmt::format("{}-{}-{} {}:{}:{} is not a date", year, month, day, hour, minute, second));
    }
    *this = date->WithKind(kind);
}

// Composed, shifted and added dates all come through here, which keeps the ticks between 0 and
// `MaxTicks`.
DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        throw ArgumentError("The date is outside the years 1 to 9999");
    }
    DateTime date;
    date._ticks = ticks;
    date._kind = kind;
    return date;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // Clamped just far enough for FromTicks to see, and refuse, a value that is out of range.
    seconds = std::clamp(seconds, -UnixEpochSecond - 1, MaxTicks / TimeSpan::TicksPerSecond);
    return FromTicks((UnixEpochSecond + seconds) * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::Parse(std::string_view text) {
    return Required(TryParse(text), text);
}

// Reads from left to right, each step taking its part off the front: "2024-5-7T8:30:15+02:00"
// loses its date, then its time, and what remains must be a zone.
std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    text = Trim(text);
    Parts parts{};
    bool valid = TakePattern(text, "yyyy-M-d", parts);
    if (Take(text, "T") || Take(text, " ")) {
        // The time may be left out and is then midnight. After the "T" or blank, hours and minutes
        // are required; seconds are required only after a second colon.
        valid = valid && TakePattern(text, "H:mm", parts) && (!Take(text, ":") || TakePattern(text, "ss", parts));
    }
    const TimeSpan fraction = TimeSpan::FromTicks(TimePattern::TakeFraction(text));
    const auto date = valid ? Compose(parts) : std::nullopt;
    // `ApplyZone` gets all the text that is left and refuses what is no zone, so trailing
    // characters make the whole parse fail.
    return date ? ApplyZone(*date + fraction, text) : std::nullopt;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    return Required(TryParseExact(text, pattern), text);
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    // Defaults for what the pattern does not mention: "H:mm" reads "8:30" as that time on 1
    // January of year 1.
    Parts parts{1, 1, 1, 0, 0, 0};
    // Unlike `TryParse`, this does not trim, and the pattern must use up the whole text.
    return TakePattern(text, pattern, parts) && text.empty() ? Compose(parts) : std::nullopt;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day()));
}

DayOfWeek DateTime::Weekday() const {
    // The zero date was a Monday.
    return static_cast<DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    // Counted from midnight on 1 January, so 1 February is 31 days later and gives 32.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

int DateTime::WeekOfYear() const {
    // Weeks start on Sunday, and week 1 is the one holding 1 January, however short. In 2026 that
    // day is a Thursday, 4: 3 January gives (2 + 4) / 7 + 1 = 1, and Sunday the 4th gives 7 / 7 +
    // 1 = 2.
    return (DayOfYear() - 1 + static_cast<int>(DateTime(Year(), 1, 1).Weekday())) / 7 + 1;
}

DateTime DateTime::ToLocalTime() const {
    // Any kind but local is taken as UTC.
    return _kind == DateTimeKind::Local ? *this : ShiftClamped(*this, Clock::UtcOffsetAt(*this), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) {
        return *this;
    }
    // The offset depends on the answer. A second look settles it on the days when the clocks change.
    const DateTime estimate = ShiftClamped(*this, -Clock::UtcOffsetAt(*this), DateTimeKind::Utc);
    // Shifts the original time again; shifting the estimate would subtract the offset twice.
    return ShiftClamped(*this, -Clock::UtcOffsetAt(estimate), DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Drops fractions of a second. The kind is not looked at, so the result is Unix time only for
    // a date in UTC.
    return _ticks / TimeSpan::TicksPerSecond - UnixEpochSecond;
}

std::string DateTime::ToString(std::string_view pattern) const {
    const Parts parts{Year(), Month(), Day(), Hour(), Minute(), Second()};
    std::string text;
    // "f" is added to the letters for writing only. `PartLetters` lacks it, so it must be handled
    // before the lookup in the last branch.
    for (const auto [character, width] : TimePattern::Split(pattern, "yMdHmsf")) {
        if (width == 0) {
            text += character;
        } else if (character == 'f') {
            text += TimePattern::FractionDigits(_ticks % TimeSpan::TicksPerSecond, width);
        } else if (character == 'd' && width == NameWidth) {
            text += DayNames[static_cast<std::size_t>(Weekday())];
        } else if (character == 'M' && width == NameWidth) {
            text += MonthNames[static_cast<std::size_t>(Month() - 1)];
        } else {
            // The width is a minimum filled with zeros: "yyyy" writes year 5 as "0005", and "M"
            // writes December as "12".
            text += fmt::format("{:0{}}", parts[PartLetters.find(character)], width);
        }
    }
    return text;
}

DateTime& DateTime::operator+=(TimeSpan span) {
    // A sum outside the calendar throws before the assignment, so the date keeps its old value.
    return *this = FromTicks((TimeSpan::FromTicks(_ticks) + span).Ticks(), _kind);
}

std::ostream& operator<<(std::ostream& stream, DateTime date) {
    return stream << date.ToString();
}

}  // namespace hollyfen

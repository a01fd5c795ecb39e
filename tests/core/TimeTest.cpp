/*
 * Checks dates, time spans and the clock: calendar steps, strict and lenient parsing, and the way
 * between local and universal time. The clock test installs a ManualClock for its scope, so the
 * static Clock calls read a time that the test moves by hand.
 */
#include <gtest/gtest.h>

#include "core/Ambient.h"
#include "core/time/Clock.h"

namespace hollyfen {
namespace {

using namespace std::chrono_literals;

TEST(DateTime, FollowsTheCalendar) {
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31 23:59:59");
    // A tick is 100 nanoseconds, counted from the start of the year 1.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2024, 2, 28, 23, 0, 0) + 1h, DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2026, 3, 2, 10, 30, 0).Date().AddDays(-2), DateTime(2026, 2, 28));
    EXPECT_EQ(DateTime(2026, 3, 2).Weekday(), DayOfWeek::Monday);
    // 3 January 2026 is a Saturday, so the second week begins on the Sunday after it.
    EXPECT_EQ(DateTime(2026, 1, 3).WeekOfYear(), 1);
    EXPECT_EQ(DateTime(2026, 1, 4).WeekOfYear(), 2);
    EXPECT_THROW(DateTime(2026, 2, 29), ArgumentError);
    EXPECT_THROW(DateTime() - 1s, ArgumentError);
    EXPECT_THROW(DateTime::FromUnixSeconds(INT64_MAX), ArgumentError);
}

TEST(DateTime, ParsesExactAndLenientForms) {
    const DateTime date(2026, 3, 2, 10, 5, 9);
    EXPECT_EQ(DateTime::ParseExact("2026-03-02 10:05:09"), date);
    EXPECT_EQ(DateTime::ParseExact("Mon, 02 Mar 2026 10:05:09 GMT", "ddd, dd MMM yyyy HH:mm:ss 'GMT'"), date);
    // The exact form wants two digits for the month and a space before the time, and hours end at
    // 23.
    for (const char* text : {"", "2026-3-02 10:05:09", "2026-03-02T10:05:09", "2026-03-02 24:00:00"}) {
        EXPECT_FALSE(DateTime::TryParseExact(text)) << text;
    }
    EXPECT_EQ(DateTime::Parse("2026-03-02"), date.Date());
    // Taking off the offset gives 12:35:09.25 - 2:30 = 10:05:09.25.
    EXPECT_EQ(DateTime::Parse("2026-03-02T12:35:09.25+02:30"), date + 250ms);
    EXPECT_EQ(DateTime::Parse("2026-03-02T10:05:09Z").Kind(), DateTimeKind::Utc);
    EXPECT_THROW(DateTime::Parse("2026-03-02 soon"), FormatError);
}

TEST(TimeSpan, SplitsIntoSignedPartsAndReadsItsOwnText) {
    // 26 hours are one day and two hours, so Hours gives -2: whole days are left out and the part
    // keeps the sign. The pattern below writes neither days nor sign.
    const TimeSpan span = -(26h + 3min + 4500ms);
    EXPECT_EQ(span.Hours(), -2);
    EXPECT_EQ(span.ToString("hh\\:mm\\:ss"), "02:03:04");
    EXPECT_EQ(span.ToString(), "-1.02:03:04.5000000");
    EXPECT_EQ(TimeSpan::Parse(span.ToString()), span);
    // Two parts are read as hours and minutes.
    EXPECT_EQ(TimeSpan::Parse("00:30"), 30min);
    EXPECT_FALSE(TimeSpan::TryParse("24:00:00"));
    EXPECT_EQ(std::chrono::duration<float>(TimeSpan(1.5s)).count(), 1.5F);
    EXPECT_THROW(TimeSpan::FromDays(1e9), OverflowError);
}

TEST(Clock, KeepsLocalAndUniversalTimeApartByTheZone) {
    ManualClock clock(DateTime(2026, 3, 2, 1, 0, 0), 3h);
    const Ambient<Clock>::Scope installed(clock);
    clock.Advance(30min);
    EXPECT_EQ(Clock::Now(), DateTime(2026, 3, 2, 1, 30, 0));
    // 01:30 in a zone three hours ahead is 22:30 of the day before.
    EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 3, 1, 22, 30, 0));
    EXPECT_EQ(Clock::Now().ToUniversalTime(), Clock::UtcNow());
    EXPECT_EQ(Clock::Now().ToLocalTime(), Clock::Now());
    // The earliest date stays as it is, since three hours less would fall before the calendar
    // begins.
    EXPECT_EQ(DateTime().ToUniversalTime(), DateTime());
}

}  // namespace
}  // namespace hollyfen

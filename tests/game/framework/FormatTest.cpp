/*
 * Pins down the text that the formatting helpers give for amounts, prizes, durations and gains,
 * and the dates that the weekday helpers pick. The plain tests call free functions; those on the
 * view fixture also need a scene or the current language, which is shared state that a test sets
 * before it formats.
 */
#include <gtest/gtest.h>

#include "core/Errors.h"
#include "engine/ui/Label.h"
#include "game/framework/format/CurrencyFormattingExtensions.h"
#include "game/framework/format/DateTimeExtensions.h"
#include "game/framework/format/DateTimeUtils.h"
#include "game/framework/format/FormatExtensions.h"
#include "platform/translation/Translation.h"
#include "support/game/ViewTest.h"

namespace hollyfen {
namespace {

TEST(AmountFormat, TruncatesToASuffix) {
    EXPECT_EQ(Format(999, true), "999");
    EXPECT_EQ(Format(-5000, true), "-5000");
    // The second argument allows one decimal after a comma. It is cut, not rounded, and left out
    // when it is zero: 1050 gives "1K". Negative amounts are not shortened.
    EXPECT_EQ(Format(999'999), "999K");
    EXPECT_EQ(Format(999'999, true), "999,9K");
    EXPECT_EQ(Format(1050, true), "1K");
    EXPECT_EQ(Format(123'456'789, true), "123,4M");

    // From 10^15 each suffix covers three powers of ten. The letters run from aa to zz at 90,
    // since (90 - 15) / 3 = 25, and then from Aa to Zz. In capitals, seven more steps lie between
    // II at 195 and JJ at 219. Inf is the last unit, so only the number before it grows: 10^274 is
    // "10000Inf".
    const std::pair<int, const char*> powers[] = {{3, "1K"},    {14, "100T"}, {15, "1aa"},   {90, "1zz"},
                                                  {93, "1Aa"},  {168, "1Zz"}, {171, "1AA"},  {195, "1II"},
                                                  {219, "1JJ"}, {267, "1ZZ"}, {270, "1Inf"}, {274, "10000Inf"}};
    for (const auto& [power, text] : powers) {
        EXPECT_EQ(Format(BigInteger::Pow(10, power), true), text);
    }
}

TEST(AmountFormat, RepeatsKForEachThousand) {
    EXPECT_EQ(FormatThousands(999), "999");
    EXPECT_EQ(FormatThousands(999'999), "999K");
    // Two whole divisions by 1000 give two Ks, and the half million is dropped.
    EXPECT_EQ(FormatThousands(2'500'000), "2KK");
    EXPECT_EQ(FormatThousands(-2000), "-2000");
}

TEST(AmountFormat, WritesAPrizeInWholeThousands) {
    EXPECT_EQ(FormatPrizeThousands(2500), "2k");
    // Unlike the formats above, this one has no plain form below a thousand.
    EXPECT_EQ(FormatPrizeThousands(999), "0k");
    EXPECT_EQ(FormatPrizeThousands(1000), "1k");
    EXPECT_EQ(FormatPrizeThousands(40'000'000'000), "40000000k") << "past a 32-bit amount";
}

TEST(TimeFormat, CountsTotalHours) {
    EXPECT_EQ(FormatTotalHours(100h + 3min + 5s), "100:03:05");
    // The minus comes with the hours: five minutes below zero show no sign, while an hour or more
    // does.
    EXPECT_EQ(FormatTotalHours(-5min), "00:05:00");
    EXPECT_EQ(FormatTotalHours(-(1h + 2min + 3s)), "-01:02:03");
    EXPECT_EQ(FormatTotalHoursMinutes(26h + 3min + 59s), "26:03");
}

TEST(Weekdays, DifferInWhetherTodayCounts) {
    // 2 March 2026 is a Monday and 8 March the Sunday of the same week.
    const DateTime monday(2026, 3, 2, 15, 30, 0);
    const DateTime sunday(2026, 3, 8, 9, 0, 0);
    // Today counts although 5:00 has already passed at 15:30; GetDayAfter below skips to the 9th
    // for the same arguments.
    EXPECT_EQ(GetNextDate(monday, DayOfWeek::Monday, 5), DateTime(2026, 3, 2, 5));
    EXPECT_EQ(GetNextDate(sunday, DayOfWeek::Friday), DateTime(2026, 3, 13));
    EXPECT_EQ(GetDayAfter(monday, DayOfWeek::Monday, 5), DateTime(2026, 3, 9, 5));
    EXPECT_EQ(GetLastDate(monday, DayOfWeek::Monday), DateTime(2026, 3, 2));
    EXPECT_EQ(GetLastDate(monday, DayOfWeek::Tuesday, 1), DateTime(2026, 2, 24, 1));
    EXPECT_EQ(StartOfWeek(sunday, DayOfWeek::Monday, 13), DateTime(2026, 3, 2, 13));
    // The week runs from Monday to Sunday, so the Sunday of this Monday's week lies ahead, on the
    // 8th.
    EXPECT_EQ(StartOfWeek(monday, DayOfWeek::Sunday), DateTime(2026, 3, 8));
    // The result is the last time the clock showed 11:00. At 10:59 that was yesterday; at 11:00
    // sharp it is today.
    EXPECT_EQ(GetDateForHours(DateTime(2026, 3, 2, 10, 59), 11), DateTime(2026, 3, 1, 11));
    EXPECT_EQ(GetDateForHours(DateTime(2026, 3, 2, 11), 11), DateTime(2026, 3, 2, 11));
}

TEST(ServerDates, AllowOneExtraBlank) {
    // Two blanks are read and written back as one, while a third blank or a "T" is refused.
    EXPECT_EQ(FormatExact(ToDateTimeExact("2026-03-02  07:08:09")), "2026-03-02 07:08:09");
    EXPECT_THROW(ToDateTimeExact("2026-03-02   07:08:09"), FormatError);
    EXPECT_THROW(ToDateTimeExact("2026-03-02T07:08:09"), FormatError);
}

using FormatTextTest = ViewTest;

TEST_F(FormatTextTest, FillsTheTranslationWhenItStarts) {
    Node& node = Show(R"(<Label><Add component="FormatText" text="#self" key="Level {0}" format="7"/></Label>)");
    // The component fills the text when it starts, so a frame must pass first.
    StepFrames();
    EXPECT_EQ(node.Require<Label>().Text(), "Level 7");
}

TEST_F(FormatTextTest, AGainIsWrittenInFullInEnglishAndWithTheOneGroupingInSpanish) {
    struct Case {
        std::int64_t amount;
        const char* gainInEnglish;
        const char* gainInSpanish;
        const char* groupedInEnglish;
    };
    const Case cases[] = {
        {3000, "+3000", "+3.000", "3,000"},
        {150000, "+150000", "+150.000", "150,000"},
        {999, "+999", "+999", "999"},
        {1234567, "+1234567", "+1.234.567", "1,234,567"},
    };
    for (const auto& [amount, english, spanish, grouped] : cases) {
        // The formatters read the current language at each call, so it has to be set before every
        // group of checks.
        Translation::Current().SetLanguageCode("en");
        EXPECT_EQ(FormatGain(amount), english);
        // Cutting the first character removes the plus, so the full form must equal the gain
        // without its sign. In English the grouped form differs from it; in Spanish the two are
        // the same.
        EXPECT_EQ(FormatInFull(amount), std::string(english).substr(1));
        EXPECT_EQ(FormatGrouped(amount), grouped);
        Translation::Current().SetLanguageCode("es");
        EXPECT_EQ(FormatGain(amount), spanish);
        EXPECT_EQ(FormatInFull(amount), std::string(spanish).substr(1));
        EXPECT_EQ(FormatGrouped(amount), std::string(spanish).substr(1));
    }
}

}  // namespace
}  // namespace hollyfen

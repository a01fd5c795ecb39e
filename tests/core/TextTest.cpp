/*
 * Checks formatting, string helpers, UTF-8 and Base64 against fixed results, largely as tables of
 * inputs with what they should give. The tests share no state, so a new case can be added to a
 * table without touching the others.
 */
#include <gtest/gtest.h>

#include "core/Errors.h"
#include "core/text/Base64.h"
#include "core/text/Format.h"
#include "core/text/Strings.h"
#include "core/text/Utf8.h"

namespace hollyfen {
namespace {

using namespace std::chrono_literals;

TEST(Format, WritesNumbersByPattern) {
    // 2.675 lies slightly below that value as a double, yet 2.68 is expected, so rounding follows
    // the decimal digits. 9.999 carries over to 10 and drops its empty decimals, and -0.001 loses
    // its sign when it rounds to zero.
    const std::tuple<FormatArg, const char*, const char*> cases[] = {
        {7, "00", "07"},         {-7, "D2", "-07"},
        {123, "00", "123"},      {0, "#,##0", "0"},
        {-999, "#,##0", "-999"}, {1234567, "n0", "1,234,567"},
        {2.675, "0.##", "2.68"}, {1.5F, "0.##", "1.5"},
        {9.999, "0.##", "10"},   {-0.001, "0.##", "0"},
        {0.05, "F1", "0.1"},     {0.1F, "", "0.1"},
        {48879, "X", "BEEF"},    {BigInteger::Pow(10, 21), "#,##0", "1,000,000,000,000,000,000,000"}};
    for (const auto& [number, pattern, expected] : cases) {
        EXPECT_EQ(FormatNumber(number, pattern), expected);
    }
    // The pattern keeps its own comma and point; the options change just the signs that are
    // written.
    EXPECT_EQ(FormatNumber(1234.5, "#,##0.0", {.groupSeparator = ".", .decimalSeparator = ","}), "1.234,5");
}

TEST(Format, FillsPlaceholdersAndRefusesBrokenOnes) {
    // A doubled brace stands for a single one, so {{{0}}} gives the first argument in braces.
    EXPECT_EQ(FormatText("{1:00} {{{0}}} {2:hh\\:mm} {3}", "a", 5, TimeSpan(90min), true), "05 {a} 01:30 True");
    EXPECT_EQ(FormatText("plain"), "plain");
    EXPECT_EQ(fmt::format("{} {}", BigInteger(-5), TimeSpan(90min)), "-5 01:30:00");
    // There is one argument, so {1} is out of range.
    for (const char* pattern : {"{", "}", "{}", "{x}", "{1}", "{-1}", "{0:Q}", "{0:D999999999}"}) {
        EXPECT_THROW(FormatText(pattern, 1), FormatError) << pattern;
    }
}

TEST(Strings, SplitsTrimsAndParsesWholeTextsOnly) {
    // Empty pieces are kept, the one after the last comma too.
    EXPECT_EQ(Join(Split("a,,b,", ','), "|"), "a||b|");
    EXPECT_EQ(Trim(" \t a b\n"), "a b");
    // The replacement is not searched again, or this would not end.
    EXPECT_EQ(ReplaceAll("aXaXa", "a", "aa"), "aaXaaXaa");
    EXPECT_EQ(TryParseInt(" +12 "), 12);
    EXPECT_FALSE(TryParseInt("12px"));
    EXPECT_FALSE(TryParseInt("2147483648"));
    EXPECT_EQ(EscapeUrl("a b&ë"), "a%20b%26%C3%AB");
}

TEST(Strings, ContainsIgnoringCaseInEveryAlphabetItKnows) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Golden RING", "ring", true}, {"AÑO NUEVO", "año", true}, {"Ёлка", "ЁЛ", true},
        {"anything", "", true},        {"ano", "año", false},      {"ring", "rings", false}};
    for (const auto& [text, part, found] : cases) {
        EXPECT_EQ(ContainsIgnoreCase(text, part), found) << text << " / " << part;
    }
}

TEST(Strings, HashesTheSameInEveryRun) {
    // These are the known results of 32-bit FNV-1a, so a change of the algorithm shows here.
    EXPECT_EQ(StableHash(""), 0x811C9DC5U);
    EXPECT_EQ(StableHash("a"), 0xE40C292CU);
    EXPECT_EQ(StableHash("foobar"), 0xBF9CF968U);
}

TEST(Utf8, StepsByCharacterAndSurvivesBrokenBytes) {
    EXPECT_EQ(Utf8::Encode(Utf8::Decode("aë€🎁")), "aë€🎁");
    // The length counts characters, not bytes: "Zoë" is three characters in four bytes.
    EXPECT_EQ(Utf8::Prefix("Zoë!", 3), "Zoë");
    EXPECT_EQ(Utf8::ToUpper("¡año łódź да! ÿ ґанок άλας"), "¡AÑO ŁÓDŹ ДА! Ÿ ҐАНОК ΆΛΑΣ");
    EXPECT_TRUE(Utf8::IsDigit(U'٣'));
    // Each byte of the cut sequence becomes a replacement character of its own, and the z after it
    // survives.
    EXPECT_EQ(Utf8::Decode("\xE2\x82z"), U"\uFFFD\uFFFDz");
    // A stray continuation byte, an overlong zero, a surrogate, a cut sequence and a byte that
    // UTF-8 does not use.
    for (const char* broken : {"\x80", "\xC0\x80", "\xED\xA0\x80", "\xF0\x9F", "\xFF"}) {
        EXPECT_FALSE(Utf8::IsValid(broken));
    }
}

TEST(Base64, MatchesKnownTextsAndRefusesOthers) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
        // Decode reads the URL form as well as the plain one.
        EXPECT_EQ(Base64::Decode(Base64::EncodeUrl(bytes)), bytes);
    }
    for (const char* text : {"Z", "Zg=", "Z===", "Zm 9"}) {
        EXPECT_FALSE(Base64::Decode(text)) << text;
    }
}

}  // namespace
}  // namespace hollyfen

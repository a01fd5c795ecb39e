/*
 * Checks the JSON code from both ends: raw documents through Json::Parse and ToString, and typed
 * values through FromJson and ToJson. Table and the Prize classes describe their fields in one
 * method, and that single description serves reading and writing alike. The class entries tie tag
 * texts to derived classes, which matters where a test passes ClassTags::Honour. The last test
 * sends a list of sample texts through two parsing routes and wants the same outcome from both.
 */
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/math/Vec2.h"
#include "core/records/Json.h"
#include "core/time/DateTime.h"

namespace hollyfen {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Spades is 5 although it stands second, so the tests can tell a number taken as the enum's value
// from one taken as a position.
enum class Suit { Hearts, Spades = 5 };

struct Prize : Record {
    void Describe(Fields& fields) override { fields("amount", amount); }
    BigInteger amount;
};

struct CardPrize final : Prize {
    // Its own field is described before the inherited ones, and the text expected in
    // ARecordReadsBackAsWritten keeps that order: suit, then amount.
    void Describe(Fields& fields) override {
        fields("suit", suit);
        fields.Inherited<Prize>(*this);
    }
    Suit suit = Suit::Hearts;
};

// Has a registered tag but does not derive from Prize, so reading it where a Prize is wanted has
// to fail.
struct Stranger final : Record {
    void Describe(Fields& /*fields*/) override {}
};

const ClassEntry classes[] = {TaggedClass<CardPrize>("Games.CardPrize"), TaggedClass<Stranger>("Stranger")};

struct Table {
    // Table is not a Record and this method is not virtual; a plain struct with a Describe is
    // enough for FromJson and ToJson.
    void Describe(Fields& fields) {
        fields("name", name);
        fields("seats", seats);
        fields("odds", odds);
        fields("note", note);
        fields("opens", opens);
        fields("limits", limits);
        fields("prizes", prizes);
        fields("_seatNames", seatNames);
        fields("door", door);
        fields("round", round);
        fields("rules", rules);
    }
    std::string name;
    int seats = 4;
    float odds = 0;
    std::optional<std::string> note;
    DateTime opens;
    std::map<Suit, std::int64_t> limits;
    std::vector<std::shared_ptr<Prize>> prizes;
    std::map<int, std::string> seatNames;
    Vec2 door;
    TimeSpan round;
    /// A document of its own, kept as text.
    std::string rules;
};

TEST(Json, KeepsOrderEscapesAndBigNumbers) {
    const std::string text = R"({"z":[1.0,-2,123456789012345678901234567890,null,true],"a":"\"ë\n\u0001","e":{}})";
    // The text has to come back byte for byte: 1.0 may not shrink to 1, the members may not be
    // sorted, and the number of thirty digits may not be rounded.
    EXPECT_EQ(Json::Parse(text).ToString(), text);
    // Looking up a missing member gives a null that can be looked into again, so a chain of
    // lookups needs no check at each step.
    EXPECT_TRUE(Json::Parse(text)["missing"]["deeper"].IsNull());
    // The byte 0xFF cannot occur in UTF-8, so the replacement character is written for it and the
    // output stays valid.
    EXPECT_EQ(Json("a\xFF").ToString(), "\"a\uFFFD\"");
    EXPECT_EQ(Json("runs \tof\\ plain\x7F text\r").ToString(), "\"runs \\tof\\\\ plain\x7F text\\r\"");
}

TEST(Json, RefusesBrokenAndBottomlessDocuments) {
    EXPECT_THAT([] { Json::Parse("{\n\"a\": }"); }, ThrowsMessage<JsonError>(HasSubstr("line 2")));
    // An empty text, a second value after the first, and 100,000 open brackets. The last would use
    // up the stack of a parser that recursed without a limit on depth.
    for (const std::string& text : {std::string(), std::string("1 2"), std::string(100'000, '[')}) {
        EXPECT_FALSE(Json::TryParse(text));
    }
}

TEST(Json, ARecordReadsBackAsWritten) {
    // Several rules show in this text. An enum is written by name as a map key but by number as a
    // value, the $type tag stands just where the class differs from the declared Prize, 5000000000
    // needs more than 32 bits, and the float 0.1 is written in its short form. "1.02:00:30" is one
    // day, two hours and thirty seconds.
    const std::string text =
        R"({"name":"High","seats":2,"odds":0.1,"note":"","opens":"2026-03-02T10:00:00Z","limits":{"Spades":5000000000},)"
        R"("prizes":[{"amount":1},null,{"$type":"Games.CardPrize","suit":5,"amount":2}],)"
        R"("_seatNames":{"-1":"host","2":"Ada"},"door":{"x":1.5,"y":-2.0},"round":"1.02:00:30",)"
        R"("rules":"{\"seats\":3}"})";
    const auto table = FromJson<Table>(text, ClassTags::Honour);
    EXPECT_EQ(ToJson(table, ClassTags::Honour), text);
    EXPECT_EQ(table.seatNames.at(-1), "host");
    EXPECT_EQ(table.round, 26h + 30s);
    // The document inside rules had its quotes escaped by the outer one, so it parses as a Table
    // of its own once the outer text has been read.
    EXPECT_EQ(FromJson<Table>(table.rules).seats, 3);
}

TEST(Json, ReadingIsLenientWhereTheMeaningIsClear) {
    // A number is accepted for a text, the text "7" for a number, and the key "5" for the enum
    // value 5, while the unknown "extra" is passed over. Names are matched by case, so "Seats" is
    // not seats and the default of 4 stands.
    const auto table = FromJson<Table>(R"({"name":12,"Seats":2,"extra":[1],"limits":{"5":"7"},"prizes":null})");
    EXPECT_EQ(table.name, "12");
    EXPECT_EQ(table.seats, 4);
    EXPECT_EQ(FromJson<Table>(R"({"name":null})").name, "");
    EXPECT_EQ(table.note, std::nullopt);
    EXPECT_EQ(table.limits.at(Suit::Spades), 7);
}

TEST(Json, ClassTagsCountOnlyWhenAskedAndOnlyForDerivedClasses) {
    const auto read = [](const std::string& tag, ClassTags tags) {
        return FromJson<std::shared_ptr<Prize>>(R"({"$type":")" + tag + R"(","suit":"Spades"})", tags);
    };
    // What follows the comma in a tag does not count: "Games.CardPrize, Hollyfen" finds the entry
    // "Games.CardPrize".
    EXPECT_TRUE(std::dynamic_pointer_cast<CardPrize>(read("Games.CardPrize, Hollyfen", ClassTags::Honour)));
    // With Ignore the tag is not looked up at all, so a text that matches no entry gives a plain
    // Prize and no error.
    EXPECT_FALSE(std::dynamic_pointer_cast<CardPrize>(read("CardPrize", ClassTags::Ignore)));
    EXPECT_THROW(read("Stranger", ClassTags::Honour), JsonError);
}

TEST(Json, AValueThatDoesNotFitIsReportedWithItsPath) {
    // 2147483648 is one more than a 32-bit int can hold. In a path, $ is the root and list
    // positions count from zero, so the second prize is prizes[1].
    const std::pair<const char*, const char*> cases[] = {{R"({"seats":2147483648})", "$.seats"},
                                                         {R"({"seats":1.5})", "$.seats"},
                                                         {R"({"opens":"soon"})", "$.opens"},
                                                         {R"({"limits":{"Clubs":1}})", "$.limits"},
                                                         {R"({"prizes":[{},{"amount":[]}]})", "$.prizes[1].amount"},
                                                         {"[]", "expected an object"}};
    for (const auto& [text, place] : cases) {
        EXPECT_THAT([&] { FromJson<Table>(text); }, ThrowsMessage<JsonError>(HasSubstr(place)));
    }
}

/// Documents whole and broken, of every kind that the parsers tell apart.
std::vector<std::string> SampleTexts() {
    const auto nested = [](int depth) {
        // The object around the brackets adds a level: nested(2) gives {"a":[[]]}, three levels
        // deep.
        return std::string(depth, '[').insert(0, "{\"a\":") + std::string(depth, ']') + "}";
    };
    // A whole number of 400 digits, far beyond the range of a double.
    const std::string huge = "{\"a\":" + std::string(400, '9') + "}";
    // The text with a zero byte is built with its length of 7, since a plain literal would end at
    // that byte.
    std::vector<std::string> texts{
        "{}",
        " \n{ \"a\" : [1, -2.5e-3, 0, {\"b\": null}, true, false, \"x\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\"] }\t",
        "{\"a\":{},\"a\":[]}",
        "[]",
        "\"x\"",
        "12",
        "null",
        "",
        "   ",
        "{",
        "{\"a\":1}x",
        "{\"a\":1}{}",
        "{\"a\":1,}",
        "{,}",
        "{\"a\" 1}",
        "{a:1}",
        "{\"a\":01}",
        "{\"a\":-}",
        "{\"a\":1.}",
        "{\"a\":1e}",
        "{\"a\":.5}",
        "{\"a\":1e999}",
        "{\"a\":-1e999}",
        "{\"a\":1e-999}",
        huge,
        "{\"a\":\"\\ud83d\\ude00\"}",
        "{\"a\":\"\\ud83d\"}",
        "{\"a\":\"\\u12\"}",
        "{\"a\":\"\\x\"}",
        "{\"a\":\"tab\there\"}",
        "{\"a\":\"caf\xc3\xa9\"}",
        "{\"a\":\"\xc3\"}",
        "\xef\xbb\xbf{}",
        "{\"a\":tru}",
        "{\"a\":truex}",
        "{\"a\":nul}",
        "{\"a\":[1 2]}",
        "{\"a\":[1,]}",
        "{\"a\":\"x}",
        nested(63),
        nested(64),
        std::string("{\"a\":\0}", 7),
        "[0, -0, 7, -7, 999999999999999999, -999999999999999999, 9999999999999999999, -9223372036854775808]",
        "[18446744073709551615, 18446744073709551616, 123456789012345678901234567890]",
        "[0.5, -0.0, 1E5, 1e+5, 2.5E-3, 1.7976931348623157e308, 4.9e-324, 0.1, 100.0]",
        R"({"k\"ey":"\"{\\\"inner\\\":[1,2]}\"", "":""})",
        R"({"a":"\"{\\"broken\\":1}"})",
        "{\"a\":\"\xe2\x82\xac \xf0\x9f\x98\x80 \xed\x9f\xbf \xef\xbf\xbd\"}",
        "{\"a\":\"\xc0\x80\"}",
        "{\"a\":\"\xed\xa0\x80\"}",
        "{\"a\":\"\xf4\x90\x80\x80\"}",
        "{\"a\":\"\xe0\x9f\xbf\"}",
        "{\"a\":\"\xf0\x9f\x98\"}",
        "[[], {}, [{}], {\"a\":[]}, [[[\"deep\"]]]]",
        " [ 1 , 2 ] ",
        "[1]]",
        "true",
        "falsey",
        "-",
        "1.5.2"};
    return texts;
}

TEST(JsonTest, ParsesEveryTextAsTheFullParserDoes) {
    // The full parser steps over a byte order mark, where the quick one leaves the text to it.
    const auto byFullParser = [](const std::string& text) { return Json::Parse("\xef\xbb\xbf" + text); };
    std::vector<std::string> texts = SampleTexts();
    texts.push_back("{\"copy\":\"" + std::string(70'000, 'x') + "\\\"\\\\" + std::string(5'000, 'y') + "\"}");
    for (const std::string& text : texts) {
        // byFullParser puts a mark in front itself, so a text that brings its own would reach it
        // with two.
        if (text.starts_with("\xef\xbb\xbf")) {
            continue;
        }
        // Stays empty when the full parser throws, so the two routes are compared on refusals as
        // well as on results.
        std::optional<std::string> full;
        try {
            full = byFullParser(text).ToString();
        } catch (const JsonError&) {
        }
        if (full) {
            EXPECT_EQ(Json::Parse(text).ToString(), *full) << text;
        } else {
            EXPECT_THROW(Json::Parse(text), JsonError) << text;
        }
    }
    // A number written with a fraction is not an integer even when its value is whole, as 7.0
    // shows.
    EXPECT_TRUE(Json::Parse("[7, 7.0]").Items().at(0).IsInteger());
    EXPECT_FALSE(Json::Parse("[7, 7.0]").Items().at(1).IsInteger());
}

}  // namespace
}  // namespace hollyfen

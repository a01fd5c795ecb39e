/*
 * Checks the formula evaluator on whole big integers: its order of operations, its errors, its
 * limits and the functions, constants and parameters that can be added. ParseExpression first
 * writes its arguments into the text and then evaluates that text, so both follow the same rules.
 * The last test covers the number helpers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/framework/formulas/BigIntegerExtensions.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

std::string Repeated(std::string_view text, int count) {
    std::string result;
    for (int i = 0; i < count; ++i) {
        result += text;
    }
    return result;
}

TEST(Formula, SplitsInItsOwnOrder) {
    // Products are split before quotients, so "5 * 3 / 2" is 5 * (3 / 2) = 5, and "7/2*4" is 3 * 4
    // = 12. Powers group from the right: 2^(3^2) = 512. A run of minus signs counts as one, so
    // "3--2" is 1. An unknown name is worth 0, an unknown name or number before a bracket is
    // dropped, and of a list the first value is returned.
    const std::pair<const char*, int> cases[] = {
        {"2 + 3 * 4", 14}, {"(2 + 3) * 4", 20}, {"10-4-3", 3},      {"2^3^2", 512}, {"17/5", 3},    {"-17/5", -3},
        {"100/5/2", 10},   {"5 * 3 / 2", 5},    {"(5*3)/2", 7},     {"7/2*4", 12},  {"7, 9", 7},    {"x+1", 1},
        {"round(27)", 27}, {"2(4)", 4},         {"--5", -5},        {"3--2", 1},    {"(-2)^2", 4},  {"-2^2", -4},
        {"5*(-6)", -30},   {"+7", 7},           {"((1+2))*(3)", 9}, {"9^0", 1},     {"§a+$b+C", 0}, {" - 3 + 5", 2},
    };
    for (const auto& [formula, value] : cases) {
        EXPECT_EQ(FormulaEvaluator::Eval(formula), value) << formula;
    }
    EXPECT_EQ(FormulaEvaluator::Eval("10^30+1").ToString(), "1000000000000000000000000000001");
}

TEST(Formula, FillsPlaceholdersAsText) {
    EXPECT_EQ(ParseExpression("{0}*(1+{1})*{2}", 150.0F, 2, BigInteger(2)), 900);
    // The text becomes "10--5", which the evaluator reads as 10 - 5.
    EXPECT_EQ(ParseExpression("{0}-{1}", 10, -5), 5);
    // A negative value after "*" parses only in brackets, as in "5*(-6)" above.
    EXPECT_THROW(ParseExpression("{0} * {1}", 3, -2), ParseException);
    // A float is accepted only if it is written as a whole number, like 150 above.
    EXPECT_THROW(ParseExpression("{0}", 12.5F), ParseException);
    EXPECT_THROW(ParseExpression("{0}+{1}", 1), FormatError);
}

TEST(Formula, NamesWhatIsWrong) {
    // The messages are compared in full, so their spelling is part of the contract.
    const char* const unexpectedEnd = "Reached unexpected end within the parsing tree";
    const std::pair<const char*, const char*> cases[] = {
        {"(1+2", "Bracket not closed!"},
        {"()", "Bracket not closed!"},
        {"&7;", "Can't parse substitude token"},
        {"ab;&0", "Can't parse substitude token"},
        {"2 *", unexpectedEnd},
        {"5+", unexpectedEnd},
        {"5 + ", unexpectedEnd},
        {"1++2", unexpectedEnd},
        {"+", unexpectedEnd},
        {"(5+)*2", unexpectedEnd},
        {"5-", unexpectedEnd},
        {"", unexpectedEnd},
        {"a b", unexpectedEnd},
        {"1)", unexpectedEnd},
    };
    for (const auto& [formula, message] : cases) {
        EXPECT_THAT([&] { FormulaEvaluator::Eval(formula); }, ThrowsMessage<ParseException>(StrEq(message))) << formula;
    }
    EXPECT_THROW(FormulaEvaluator::Eval("3/0"), DivideByZeroError);
    EXPECT_THROW(FormulaEvaluator::Eval("2^99999999999"), OverflowError);
    EXPECT_THROW(FormulaEvaluator::Eval("2^(-1)"), ArgumentError);
}

TEST(Formula, RefusesWhatWouldCrashOrHang) {
    // "&n;" stands for the bracket with that number. Each round adds a bracket that uses the one
    // before it twice, so the values go 1, 2, 4 and so on, and the work would double 40 times.
    std::string doubling = "(1)";
    for (int i = 0; i < 40; ++i) {
        doubling += fmt::format("+(&{0};+&{0};)", i);
    }
    // These reach the limits on nesting, on chained powers and on the length of a number. "(&0;)"
    // refers to itself and would never end.
    for (const std::string& formula : {Repeated("(", 4000) + "1" + Repeated(")", 4000), Repeated("1^", 4000) + "1",
                                       Repeated("9", 1'000'000), std::string("(&0;)"), doubling}) {
        EXPECT_THROW(FormulaEvaluator::Eval(formula), ParseException) << formula.substr(0, 20);
    }
    EXPECT_THROW(FormulaEvaluator::Eval("9^2000000000"), OverflowError);
}

TEST(Formula, CallsAddedFunctionsAndConstants) {
    FormulaEvaluator evaluator;
    evaluator.AddFunc("last", [](std::span<const BigInteger> values) { return values.back() * 10; });
    evaluator.AddConst("ten", [] { return BigInteger(10); });
    // The inner call gives 10, plus ten makes 20, and the outer call multiplies that last value by
    // 10.
    EXPECT_EQ(evaluator.Evaluate("last(1, 2, ten+last(1))"), 200);
    // With a blank before the bracket it is no call; the name is dropped and 4 remains.
    EXPECT_EQ(evaluator.Evaluate("last (4)"), 4);
    EXPECT_THROW(evaluator.Evaluate("last"), ParseException);

    evaluator.RemoveFunc("last");
    evaluator.RemoveConst("ten");
    // Once removed, both are unknown names again: the function's name is dropped and the constant
    // is worth 0, so 4 + 0.
    EXPECT_EQ(evaluator.Evaluate("last(4)+ten"), 4);
}

TEST(Formula, AParsedExpressionTakesParameters) {
    const Expression expression = FormulaEvaluator().EvaluateExpression("a*a-b, 7");
    // Without parameters a and b are worth 0, so the values are 0 * 0 - 0 and 7.
    EXPECT_THAT(expression.Values(), ElementsAre(0, 7));
    // The values follow the order of the names given here, so b is 1 and a is 5: 5 * 5 - 1 = 24.
    EXPECT_EQ(expression.ToFunction({"b", "a"})(std::vector<BigInteger>{1, 5}), 24);
}

TEST(BigIntegerExtensions, GroupsDigitsAndDoesArithmetic) {
    EXPECT_EQ(ToReadableString(1234567), "1 234 567 ");
    EXPECT_EQ(ToReadableString(100), "100 ");
    EXPECT_EQ(ToReadableString(-123), "- 123 ");
    // The factor is rounded to four decimals first: 1.2346 * 100000 = 123460.
    EXPECT_EQ(MultiplyByDouble(100'000, 1.23456), 123'460);
    EXPECT_EQ(MultiplyByDouble(-3, 0.5), -1);
    for (int number = 0; number < 300; ++number) {
        EXPECT_EQ(Sqrt(number), static_cast<int>(std::sqrt(number)));
    }
    // The root is rounded down. A double could not tell this number from 10^40 and would give
    // 10^20.
    EXPECT_EQ(Sqrt(BigInteger::Pow(10, 40) - 1), BigInteger::Pow(10, 20) - 1);
}

}  // namespace
}  // namespace hollyfen

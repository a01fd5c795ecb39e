#pragma once

#include <string>
#include <string_view>

#include "core/math/BigInteger.h"
#include "core/text/Format.h"
#include "game/framework/formulas/FormulaEvaluator.h"

namespace hollyfen {

/// The value of a configured price or reward: fills {0}, {1}... with the values and evaluates the text.
template <class... Values>
BigInteger ParseExpression(std::string_view formula, const Values&... values) {
    return FormulaEvaluator::Eval(FormatText(formula, values...));
}

/// Groups of three digits, each followed by a blank, the last one too: "1 234 567 ".
std::string ToReadableString(const BigInteger& number);

/// The product with the factor rounded to four decimal places, truncated.
BigInteger MultiplyByDouble(const BigInteger& number, double factor);

/// The largest root whose square is at most the number. A negative number logs an error and gives 1.
BigInteger Sqrt(const BigInteger& number);
bool IsSqrt(const BigInteger& number, const BigInteger& root);

}  // namespace hollyfen

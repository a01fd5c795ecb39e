#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/Errors.h"
#include "core/math/BigInteger.h"
#include "game/framework/formulas/Expression.h"

namespace hollyfen {

/// A formula that breaks the grammar, or is too large to be a real one.
class ParseException : public ParseError {
public:
    using ParseError::ParseError;
};

/// The whole-number formula language of the configurations: + - * / ^, brackets, lists, functions and constants.
///
/// A text is split at "," then "+", "-", "*", "/" and "^", which is not the usual precedence, and every shipped formula
/// is written for it: `a*b/c` is a*(b/c), `10--5` is 5, `3*-2` is an error, and an unknown name is 0.
class FormulaEvaluator {
public:
    /// Evaluates without functions or constants.
    static BigInteger Eval(std::string_view formula) { return FormulaEvaluator().Evaluate(formula); }

    void AddFunc(const std::string& name, FormulaFunction function);
    void AddConst(const std::string& name, std::function<BigInteger()> constant);
    void RemoveFunc(const std::string& name) { _functions.erase(name); }
    void RemoveConst(const std::string& name) { _constants.erase(name); }

    /// Raises ParseException, or the arithmetic's DivideByZeroError, OverflowError or ArgumentError.
    BigInteger Evaluate(std::string_view formula) const { return EvaluateExpression(formula).Value(); }
    Expression EvaluateExpression(std::string_view formula) const;

private:
    class Parser;
    using Functions = std::map<std::string, FormulaFunction, std::less<>>;

    Functions _functions;
    Functions _constants;
};

}  // namespace hollyfen

#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/math/BigInteger.h"

namespace hollyfen {

using FormulaFunction = std::function<BigInteger(std::span<const BigInteger>)>;

/// A parsed formula. Its value is worked out anew on every read.
struct Expression {
    struct Node {
        enum class Kind { Number, Parameter, Sum, Product, Negate, Quotient, Power, List, Function };

        Kind kind = Kind::Number;
        std::vector<Node> operands;
        BigInteger number;
        std::string parameter;
        FormulaFunction function;
    };

    /// The value of the formula; of a top-level list, its first value.
    BigInteger Value() const;
    /// Every value of a top-level list, or the one value of any other formula.
    std::vector<BigInteger> Values() const;
    /// The formula as a function of the named parameters, in that order. Parameters left out keep their values.
    FormulaFunction ToFunction(std::vector<std::string> parameterOrder) const;

    Node expressionTree;
    /// The names that are neither functions nor constants. Each is 0 until it is set here.
    std::map<std::string, BigInteger> parameters;
};

}  // namespace hollyfen

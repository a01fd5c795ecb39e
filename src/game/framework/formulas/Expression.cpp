/*
 * Works out the value of a parsed formula by walking its tree. ValueOf and OperandValues call each
 * other: operands are evaluated first, then the node combines them. Parameters are looked up by
 * name during the walk, so changing one in the map changes the next read without parsing again.
 */
#include "game/framework/formulas/Expression.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace hollyfen {
namespace {

using Node = Expression::Node;
using Parameters = std::map<std::string, BigInteger>;

BigInteger ValueOf(const Node& node, const Parameters& parameters);

std::vector<BigInteger> OperandValues(const Node& node, const Parameters& parameters) {
    std::vector<BigInteger> values;
    values.reserve(node.operands.size());
    for (const Node& operand : node.operands) {
        values.push_back(ValueOf(operand, parameters));
    }
    return values;
}

// Combines from left to right, starting with the first value, so that 100 / 5 / 2 is 20 / 2 = 10.
// Starting from zero would spoil products and quotients. No values give 0.
template <class Operation>
BigInteger Fold(const std::vector<BigInteger>& values, Operation operation) {
    return values.empty() ? BigInteger() : std::accumulate(values.begin() + 1, values.end(), values.front(), operation);
}

BigInteger ValueOf(const Node& node, const Parameters& parameters) {
    // A list inside a formula stands for its first value; the others are not evaluated.
    if (node.kind == Node::Kind::List) {
        return node.operands.empty() ? BigInteger() : ValueOf(node.operands.front(), parameters);
    }
    const std::vector<BigInteger> values = OperandValues(node, parameters);
    switch (node.kind) {
        case Node::Kind::Parameter:
            // `at` throws for an unknown name. The parser enters each parameter it meets in the
            // map, so entries must not be removed.
            return parameters.at(node.parameter);
        case Node::Kind::Sum:
            return Fold(values, std::plus());
        case Node::Kind::Product:
            return Fold(values, std::multiplies());
        case Node::Kind::Quotient:
            return Fold(values, std::divides());
        case Node::Kind::Negate:
            return -values[0];
        case Node::Kind::Power:
            // Relies on the parser giving a power exactly two operands.
            return BigInteger::Pow(values[0], values[1].ToInt32());
        case Node::Kind::Function:
            // A constant is also a function node, called with no values.
            return node.function(values);
        default:
            return node.number;
    }
}

}  // namespace

BigInteger Expression::Value() const {
    return ValueOf(expressionTree, parameters);
}

std::vector<BigInteger> Expression::Values() const {
    return expressionTree.kind == Node::Kind::List ? OperandValues(expressionTree, parameters) : std::vector{Value()};
}

FormulaFunction Expression::ToFunction(std::vector<std::string> parameterOrder) const {
    // The function holds its own copy of the formula, so it may outlive this expression and does
    // not follow later changes to it.
    return [expression = *this, names = std::move(parameterOrder)](std::span<const BigInteger> values) {
        // A fresh copy for each call keeps one call's values out of the next. Surplus values are
        // ignored.
        Parameters bound = expression.parameters;
        for (std::size_t i = 0; i < std::min(names.size(), values.size()); ++i) {
            bound[names[i]] = values[i];
        }
        return ValueOf(expression.expressionTree, bound);
    };
}

}  // namespace hollyfen

/*
 * Parses formula text into an Expression and keeps the functions and constants that formulas may
 * name. EvaluateExpression creates a Parser for one formula; Parse sets the bracketed groups
 * aside, splits the rest at its loosest operator and calls itself on each piece until single
 * operands remain. Function names, constants and parameters are resolved at that last step, so
 * names have to be registered before a formula using them is parsed.
 */
#include "game/framework/formulas/FormulaEvaluator.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "core/text/Strings.h"

namespace hollyfen {
namespace {

using Node = Expression::Node;
using Kind = Node::Kind;

// Far beyond any real formula. They keep a damaged one from exhausting the stack or stalling the game.
constexpr std::size_t MaxLength = 10'000;
// Limits nested Parse calls. Operators take a level as well as brackets: "1+(2)" goes three deep.
constexpr int MaxDepth = 200;
// Limits the Parse calls of one formula in total; "1+2" takes three, one for the whole and one for
// each operand.
constexpr int MaxPieces = 5'000;

constexpr std::size_t NotFound = std::string_view::npos;
constexpr const char* UnexpectedEnd = "Reached unexpected end within the parsing tree";

// Expects a '(' at `opening`, so the count starts at one and returns to zero at its partner: in
// "(1+(2))" the bracket at 0 closes at 6.
std::size_t FindClosingBracket(std::string_view text, std::size_t opening) {
    int open = 0;
    for (std::size_t i = opening; i < text.size(); ++i) {
        if (text[i] == '(') {
            ++open;
        } else if (text[i] == ')' && --open == 0) {
            return i;
        }
    }
    return NotFound;
}

// A single term needs no sum around it, so "+5" becomes the plain number. Callers pass at least
// one term.
Node SumOf(std::vector<Node> terms) {
    return terms.size() == 1 ? std::move(terms.front()) : Node{Kind::Sum, std::move(terms)};
}

}  // namespace

/// The state of one parse. Each bracketed group is set aside and stands in the text as the token "&<index>;".
class FormulaEvaluator::Parser {
public:
    Parser(const FormulaEvaluator& evaluator, Expression& expression)
        : _evaluator(evaluator), _expression(expression) {}

    Node Parse(std::string_view piece) {
        if (piece.size() > MaxLength || _depth == MaxDepth || ++_pieces > MaxPieces) {
            throw ParseException("The formula is too complex");
        }
        // The depth is not restored when parsing throws; that is fine because the exception ends
        // the parse and the Parser with it.
        ++_depth;
        Node node = ParseOperators(SubstituteBrackets(Trim(piece)));
        --_depth;
        return node;
    }

private:
    // Hides bracket contents from the operator search: "max(1,2)*3" becomes "max&0;*3" with "1,2"
    // as group 0. Only the outermost brackets are replaced here, since inner ones are handled when
    // their group is parsed. Empty brackets are refused like unclosed ones.
    std::string SubstituteBrackets(std::string_view text) {
        std::string flat;
        for (std::size_t opening = text.find('('); opening != NotFound; opening = text.find('(')) {
            const std::size_t closing = FindClosingBracket(text, opening);
            if (closing == NotFound || closing == opening + 1) {
                throw ParseException("Bracket not closed!");
            }
            // The token takes the group's index before the group is added, so these two statements
            // must keep their order.
            flat += fmt::format("{}&{};", text.substr(0, opening), _groups.size());
            _groups.emplace_back(text.substr(opening + 1, closing - opening - 1));
            text.remove_prefix(closing + 1);
        }
        return flat.append(text);
    }

    // The operator tested first binds loosest, so the order of these checks is the precedence.
    // "a-b+c" splits at the plus into "a-b" and "c", which keeps the minus on b alone.
    Node ParseOperators(std::string_view text) {
        if (Contains(text, ',')) {
            // Blank entries are dropped, so "1,,2" has two values.
            return {Kind::List, ParseEach(NonBlankPieces(text, ','))};
        }
        if (Contains(text, '+')) {
            // A leading plus is a sign; a plus with nothing after it is as broken as "2 *".
            std::vector<std::string> pieces = Split(text, '+');
            if (std::any_of(pieces.begin() + 1, pieces.end(), IsBlank)) {
                throw ParseException(UnexpectedEnd);
            }
            std::erase_if(pieces, IsBlank);
            return SumOf(ParseEach(pieces));
        }
        if (Contains(text, '-')) {
            // A run of minus signs negates once, but one at the end has nothing to take away.
            if (IsBlank(Split(text, '-').back())) {
                throw ParseException(UnexpectedEnd);
            }
            return ParseDifference(text);
        }
        // Splitting here before '/' means each quotient is worked out, and truncated, before it is
        // multiplied: 3*5/2 is 3 * 2 = 6. Blank pieces are kept, so "2*" fails when its empty
        // piece is parsed.
        if (Contains(text, '*')) {
            return {Kind::Product, ParseEach(Split(text, '*'))};
        }
        if (Contains(text, '/')) {
            return {Kind::Quotient, ParseEach(Split(text, '/'))};
        }
        // Only the first caret splits, which groups powers from the right: 2^3^2 is 2^9 = 512.
        if (const std::size_t caret = text.find('^'); caret != NotFound) {
            return {Kind::Power, ParseEach({std::string(text.substr(0, caret)), std::string(text.substr(caret + 1))})};
        }
        return ParseOperand(text);
    }

    Node ParseDifference(std::string_view text) {
        std::vector<Node> terms = ParseEach(NonBlankPieces(text, '-'));
        // Without a leading minus the first term stays positive: "a-b" is a + (-b), while "-a-b"
        // negates both. The test of the first character works because Parse has trimmed the text.
        for (std::size_t i = text.starts_with('-') ? 0 : 1; i < terms.size(); ++i) {
            Node negated{Kind::Negate};
            negated.operands.push_back(std::move(terms[i]));
            terms[i] = std::move(negated);
        }
        return SumOf(std::move(terms));
    }

    // The order of the checks decides what a name means: a function followed by a bracket token,
    // then a constant, and a parameter only when nothing else fits.
    Node ParseOperand(std::string_view text) {
        const std::size_t token = text.find('&');
        if (const auto function = _evaluator._functions.find(text.substr(0, token));
            token != NotFound && token > 0 && function != _evaluator._functions.end()) {
            return ParseCall(function->second, text.substr(token));
        }
        if (const auto constant = _evaluator._constants.find(text); constant != _evaluator._constants.end()) {
            // The constant is stored as a function, so it is asked for its value on each
            // evaluation rather than fixed at parsing.
            return {.kind = Kind::Function, .function = constant->second};
        }
        if (const std::size_t end = text.find(';'); token != NotFound && end != NotFound && end >= 2) {
            return ParseGroup(end > token ? text.substr(token + 1, end - token - 1) : "");
        }
        // Numbers are whole and unsigned here; signs were split off earlier, and "1.5" ends in the
        // error below.
        if (!text.empty() && std::ranges::all_of(text, IsAsciiDigit)) {
            return {.kind = Kind::Number, .number = BigInteger::Parse(text)};
        }
        if (ValidIdentifier(text)) {
            // A name used twice shares one entry.
            _expression.parameters.try_emplace(std::string(text));
            return {.kind = Kind::Parameter, .parameter = std::string(text)};
        }
        throw ParseException(UnexpectedEnd);
    }

    // The token leads to the bracket's contents. If they form a list, its items become the
    // arguments, so "max(1,2)" gets two; any other content is one argument.
    Node ParseCall(const FormulaFunction& function, std::string_view token) {
        Node call{.kind = Kind::Function, .function = function};
        if (Node arguments = Parse(token); arguments.kind == Kind::List) {
            call.operands = std::move(arguments.operands);
        } else {
            call.operands.push_back(std::move(arguments));
        }
        return call;
    }

    Node ParseGroup(std::string_view digits) {
        const std::optional<int> index = TryParseInt(digits);
        // The formula's own text may contain an '&', so the index is checked against the groups
        // that exist.
        if (!index || *index < 0 || *index >= std::ssize(_groups)) {
            throw ParseException("Can't parse substitude token");
        }
        // A copy, because parsing it adds to the groups.
        const std::string group = _groups[*index];
        return Parse(group);
    }

    std::vector<Node> ParseEach(const std::vector<std::string>& pieces) {
        std::vector<Node> nodes;
        nodes.reserve(pieces.size());
        for (const std::string& piece : pieces) {
            nodes.push_back(Parse(piece));
        }
        return nodes;
    }

    static std::vector<std::string> NonBlankPieces(std::string_view text, char separator) {
        std::vector<std::string> pieces = Split(text, separator);
        std::erase_if(pieces, IsBlank);
        return pieces;
    }

    // "$" and "§" may start a name besides a letter. "§" takes more than one byte in UTF-8, hence
    // the test on the whole text. A function's name without brackets is refused.
    bool ValidIdentifier(std::string_view text) const {
        const std::string first = ToLower(text.substr(0, 1));
        const bool startsWell = (first >= "a" && first <= "z") || first == "$" || text.starts_with("§");
        return startsWell && !Contains(text, ' ') && !_evaluator._functions.contains(text);
    }

    const FormulaEvaluator& _evaluator;
    Expression& _expression;
    // Only grows during a parse, so the indexes in the tokens stay valid.
    std::vector<std::string> _groups;
    int _depth = 0;
    int _pieces = 0;
};

// A second registration replaces the first. Expressions already parsed hold their own copy of the
// function and keep the old one.
void FormulaEvaluator::AddFunc(const std::string& name, FormulaFunction function) {
    _functions[name] = std::move(function);
}

void FormulaEvaluator::AddConst(const std::string& name, std::function<BigInteger()> constant) {
    // Wrapped to look like a function that ignores its arguments, so that the tree needs no
    // separate kind for constants.
    _constants[name] = [constant = std::move(constant)](std::span<const BigInteger>) { return constant(); };
}

Expression FormulaEvaluator::EvaluateExpression(std::string_view formula) const {
    Expression expression;
    // The parser fills the parameters of this same expression while it builds the tree.
    expression.expressionTree = Parser(*this, expression).Parse(formula);
    return expression;
}

}  // namespace hollyfen

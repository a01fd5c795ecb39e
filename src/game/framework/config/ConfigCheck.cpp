/*
 * Logs the faults found in a configuration and remembers whether one of them rules it out. Refuse
 * alone sets that mark and nothing clears it, so checks can run on after a fault and report the
 * others as well.
 */
#include "game/framework/config/ConfigCheck.h"

#include <array>
#include <exception>
#include <limits>
#include <vector>

#include "core/Log.h"
#include "core/text/Format.h"
#include "game/framework/formulas/FormulaEvaluator.h"

namespace hollyfen {

void ConfigCheck::Refuse(std::string_view field, std::string_view fault) {
    Log::Error("[ConfigManager] {}: {} {}; the configuration is not used", _file, field, fault);
    _refused = true;
}

void ConfigCheck::Replace(std::string_view field, std::string_view fault) {
    Log::Error("[ConfigManager] {}: {} {}", _file, field, fault);
}

void ConfigCheck::Drawable(std::string_view field, std::int64_t totalWeight) {
    if (totalWeight <= 0) {
        // The sum comes in 64 bits so that it can exceed an int without wrapping: two weights of
        // 2000000000 arrive as 4000000000 and are refused below.
        Refuse(field, "weighs 0 in all, so nothing can be drawn");
    } else if (totalWeight > std::numeric_limits<int>::max()) {
        Refuse(field, fmt::format("weighs {} in all, more than a draw can roll", totalWeight));
    }
}

void ConfigCheck::Formula(std::string_view field, std::string_view formula, int placeholders) {
    // The count becomes a size, so it must not be negative. Two placeholders give the values 1 and
    // 1.
    const std::vector<FormatArg> ones(static_cast<std::size_t>(placeholders), FormatArg(1));
    try {
        // The result is dropped, as only an exception counts against the formula.
        FormulaEvaluator::Eval(FormatTextWith(formula, ones));
    } catch (const std::exception& error) {
        Refuse(field, fmt::format("\"{}\" cannot be evaluated ({})", formula, error.what()));
    }
}

void ConfigCheck::Formula(std::string_view field, std::string_view formula, int first, int last) {
    // Both ends are tried; when first is above last, nothing is.
    for (int value = first; value <= last; ++value) {
        try {
            const std::array<FormatArg, 1> values{FormatArg(value)};
            FormulaEvaluator::Eval(FormatTextWith(formula, values));
        } catch (const std::exception& error) {
            Refuse(field, fmt::format("\"{}\" cannot be evaluated at {} ({})", formula, value, error.what()));
            // Stopping at the first bad value keeps one broken formula from being logged for each
            // value in the range.
            return;
        }
    }
}

std::string ConfigCheck::Row(std::string_view list, std::size_t index, std::string_view field) {
    return field.empty() ? fmt::format("{}[{}]", list, index) : fmt::format("{}[{}].{}", list, index, field);
}

}  // namespace hollyfen

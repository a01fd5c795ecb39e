#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Errors.h"
#include "game/framework/formulas/BigIntegerExtensions.h"

/// Any text gives a value or one of the game's own errors, and soon.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hollyfen;
    FormulaEvaluator evaluator;
    evaluator.AddFunc("count", [](std::span<const BigInteger> values) { return BigInteger(values.size()); });
    evaluator.AddConst("ten", [] { return BigInteger(10); });
    try {
        evaluator.Evaluate(FormatText(std::string_view(reinterpret_cast<const char*>(data), size), 7, -3, 1.5F));
    } catch (const Error&) {
        return 0;
    }
    return 0;
}

/*
 * Shortens big amounts by cutting their decimal text instead of dividing, then adds a suffix from
 * a table built on first use.
 */
#include "game/framework/format/CurrencyFormattingExtensions.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace hollyfen {
namespace {

/// The suffixes of 10^3, 10^6 and so on up to 10^270.
std::vector<std::string> MakePowNames() {
    std::vector<std::string> names{"K", "M", "B", "T"};
    // Both letters advance together, so ('a', 'a', 26) gives "aa", "bb" up to "zz". With the
    // single names this makes 4 + 26 + 26 + 9 + 24 + 1 = 90 suffixes.
    const auto addPairs = [&names](char first, char second, int count) {
        for (int i = 0; i < count; ++i) {
            names.push_back({static_cast<char>(first + i), static_cast<char>(second + i)});
        }
    };
    addPairs('a', 'a', 26);
    addPairs('A', 'a', 26);
    addPairs('A', 'A', 9);
    addPairs('C', 'C', 24);
    names.emplace_back("Inf");
    return names;
}

}  // namespace

std::string Format(const BigInteger& value, bool showRemainder) {
    static const std::vector<std::string> PowNames = MakePowNames();

    std::string digits = value.ToString();
    if (value < 1000) {
        return digits;
    }
    // 1500 has 4 digits, so (4 - 1) / 3 = 1 group is cut, leaving "1" and the remainder '5'. Past
    // the last suffix the quotient simply grows longer.
    const std::size_t thousands = std::min((digits.size() - 1) / 3, PowNames.size());
    const std::string_view quotient(digits.data(), digits.size() - 3 * thousands);
    const char remainder = digits[quotient.size()];
    const std::string& suffix = PowNames[thousands - 1];
    return showRemainder && remainder != '0' ? fmt::format("{},{}{}", quotient, remainder, suffix)
                                             : fmt::format("{}{}", quotient, suffix);
}

}  // namespace hollyfen

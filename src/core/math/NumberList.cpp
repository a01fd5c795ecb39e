/*
 * Walks the text from number to number, skipping any run of separators between them, so blank text
 * gives an empty list, while one bad item rejects the whole text.
 */
#include "core/math/NumberList.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "core/Errors.h"

namespace hollyfen {

std::vector<float> ParseNumberList(std::string_view text) {
    constexpr std::string_view Separators = " ,\t\r\n";
    std::vector<float> numbers;
    for (auto at = text.find_first_not_of(Separators); at != std::string_view::npos;) {
        float number = 0.0F;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
        // from_chars also reads "inf" and "nan", which the finite check turns away.
        if (error != std::errc() || !std::isfinite(number)) {
            throw FormatError(fmt::format("'{}' is not a list of numbers", text));
        }
        numbers.push_back(number);
        // The search resumes where the number ended, so "1-2" reads as 1 and -2.
        at = text.find_first_not_of(Separators, static_cast<std::size_t>(end - text.data()));
    }
    return numbers;
}

}  // namespace hollyfen

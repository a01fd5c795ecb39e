/*
 * Builds a vector from a parsed list of one or two numbers.
 */
#include "core/math/Vec2.h"

#include <fmt/core.h>

#include "core/Errors.h"
#include "core/math/NumberList.h"

namespace hollyfen {

Vec2 Vec2::Parse(std::string_view text) {
    const auto numbers = ParseNumberList(text);
    if (numbers.empty() || numbers.size() > 2) {
        throw FormatError(fmt::format("'{}' is not one or two numbers", text));
    }
    // A lone number is both front and back: "3" gives (3, 3).
    return {numbers.front(), numbers.back()};
}

}  // namespace hollyfen

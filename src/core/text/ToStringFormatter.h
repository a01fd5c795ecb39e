#pragma once

#include <fmt/core.h>

namespace hollyfen {

/// Lets the log and fmt::format write a type through its `ToString()`.
struct ToStringFormatter {
    constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }

    // Not fmt::format_to: the system's library was built with g++, and exports that under a name clang does not use.
    auto format(const auto& value, fmt::format_context& context) const {
        auto out = context.out();
        for (const char character : value.ToString()) {
            *out++ = character;
        }
        return out;
    }
};

}  // namespace hollyfen

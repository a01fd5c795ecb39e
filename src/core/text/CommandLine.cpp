/*
 * Works by elimination: each successful take removes what it read from the list, so whatever is
 * left when `Finish` runs was not understood.
 */
#include "core/text/CommandLine.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/Errors.h"

namespace hollyfen {

bool CommandLine::TakeFlag(std::string_view name) {
    // Removes repeats of the flag as well.
    return std::erase(_arguments, name) > 0;
}

std::optional<std::string> CommandLine::TakeValue(std::string_view name) {
    // Only the first occurrence is read; a repeated option stays behind for `Finish` to refuse.
    const auto option = std::ranges::find(_arguments, name);
    if (option == _arguments.end()) {
        return std::nullopt;
    }
    if (option + 1 == _arguments.end() || option[1].empty()) {
        throw ArgumentError(fmt::format("{} needs a value", name));
    }
    // Copied before the erase, which invalidates the iterator.
    std::string value = option[1];
    _arguments.erase(option, option + 2);
    return value;
}

std::optional<std::string> CommandLine::TakeOperand() {
    // A lone "-" counts as an option here.
    const auto operand =
        std::ranges::find_if(_arguments, [](const std::string& each) { return !each.starts_with('-'); });
    if (operand == _arguments.end()) {
        return std::nullopt;
    }
    std::string value = *operand;
    _arguments.erase(operand);
    return value;
}

void CommandLine::Finish() const {
    if (!_arguments.empty()) {
        throw ArgumentError(fmt::format("unexpected argument \"{}\"; try --help", _arguments.front()));
    }
}

}  // namespace hollyfen

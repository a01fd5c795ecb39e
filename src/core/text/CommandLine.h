#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hollyfen {

/// A program's arguments, taken one option at a time. Every misuse raises `ArgumentError` with a message of one line.
class CommandLine {
public:
    /// The arguments of `main`, the program's own name included.
    CommandLine(int count, char** arguments) : _arguments(arguments + 1, arguments + count) {}

    bool TakeFlag(std::string_view name);
    /// The value of "--name VALUE".
    std::optional<std::string> TakeValue(std::string_view name);
    /// The first argument that is no option. Take the options with values first.
    std::optional<std::string> TakeOperand();
    /// Refuses whatever has not been taken.
    void Finish() const;

private:
    std::vector<std::string> _arguments;
};

}  // namespace hollyfen

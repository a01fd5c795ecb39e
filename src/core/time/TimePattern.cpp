#include "core/time/TimePattern.h"

#include <fmt/core.h>

#include "core/text/Strings.h"
#include "core/time/TimeSpan.h"

namespace hollyfen::TimePattern {

std::vector<Token> Split(std::string_view pattern, std::string_view fieldLetters) {
    std::vector<Token> tokens;
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char character = pattern[i];
        if (character == '\'') {
            quoted = !quoted;
        } else if (character == '\\' && i + 1 < pattern.size()) {
            tokens.push_back({pattern[++i], 0});
        } else if (quoted || !Contains(fieldLetters, character)) {
            tokens.push_back({character, 0});
        } else if (!tokens.empty() && tokens.back().character == character && tokens.back().width > 0) {
            ++tokens.back().width;
        } else {
            tokens.push_back({character, 1});
        }
    }
    return tokens;
}

std::string FractionDigits(std::int64_t ticks, std::size_t width) {
    return fmt::format("{:07}", ticks).substr(0, width);
}

bool Take(std::string_view& text, std::string_view expected) {
    const bool found = text.starts_with(expected);
    text.remove_prefix(found ? expected.size() : 0);
    return found;
}

std::optional<int> TakeNumber(std::string_view& text, std::size_t minDigits, std::size_t maxDigits) {
    std::size_t count = 0;
    while (count < maxDigits && count < text.size() && IsAsciiDigit(text[count])) {
        ++count;
    }
    const auto number = count < minDigits ? std::nullopt : TryParseInt(text.substr(0, count));
    text.remove_prefix(number ? count : 0);
    return number;
}

std::int64_t TakeFraction(std::string_view& text) {
    if (text.size() < 2 || text[0] != '.' || !IsAsciiDigit(text[1])) {
        return 0;
    }
    text.remove_prefix(1);
    std::int64_t ticks = 0;
    for (std::int64_t unit = TimeSpan::TicksPerSecond / 10; const auto digit = TakeNumber(text, 1, 1); unit /= 10) {
        ticks += *digit * unit;
    }
    return ticks;
}

}  // namespace hollyfen::TimePattern

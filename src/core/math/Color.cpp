/*
 * Turns colour text into channels from 0 to 1, and a channel back into a byte. A palette name is
 * first swapped for its hex code, so names and codes share one path.
 */
#include "core/math/Color.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include <fmt/core.h>

#include "core/Errors.h"

namespace hollyfen {
namespace {

// Names match exactly, case included, and each code has to be in a form that Parse reads.
constexpr std::array<std::pair<std::string_view, std::string_view>, 18> Palette{{
    {"plum", "#1d0f33"},
    {"violet", "#4a1f7a"},
    {"rose", "#ff4f8b"},
    {"gold", "#ffc83d"},
    {"teal", "#2ed3c6"},
    {"cream", "#fff4e0"},
    {"ink", "#33155f"},
    {"muted", "#7a5c9e"},
    {"lilac", "#d9c4f5"},
    {"rose-dark", "#9c124b"},
    {"green-dark", "#14692b"},
    {"blue-dark", "#12569c"},
    {"violet-dark", "#26104a"},
    {"gold-dark", "#96520a"},
    {"grey-dark", "#4f4763"},
    {"white", "#ffffff"},
    {"black", "#000000"},
    {"clear", "#00000000"},
}};

}  // namespace

Color Color::Parse(std::string_view text) {
    for (const auto& [name, code] : Palette) {
        if (text == name) {
            // The loop can run on, because a code starts with '#' and so equals no name.
            text = code;
        }
    }
    const bool hasAlpha = text.size() == 9;
    const char* const end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The size is tested first, as `front` must not be called on empty text. Comparing with `end`
    // refuses codes that are hex only in part, such as "#12345g".
    if ((text.size() != 7 && !hasAlpha) || text.front() != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw FormatError(fmt::format("'{}' is not a colour", text));
    }
    if (!hasAlpha) {
        // Adds full alpha as the lowest byte: 0xff4f8b becomes 0xff4f8bff.
        bits = bits << 8U | 0xFFU;
    }
    const auto channel = [bits](unsigned shift) { return static_cast<float>(bits >> shift & 0xFFU) / 255.0F; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::uint8_t ChannelByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255.0F));
}

}  // namespace hollyfen

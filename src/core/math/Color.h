#pragma once

#include <cstdint>
#include <string_view>

namespace hollyfen {

/// Red, green, blue and straight alpha, each from 0 to 1. White unless said otherwise.
struct Color {
    float r = 1.0F;
    float g = 1.0F;
    float b = 1.0F;
    float a = 1.0F;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0.0F, 0.0F, 0.0F, 1.0F}; }
    static constexpr Color Clear() { return {0.0F, 0.0F, 0.0F, 0.0F}; }

    /// Reads "#RRGGBB", "#RRGGBBAA" or a name from the game's palette, such as "rose" or "green-dark".
    static Color Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a * f}; }
};

/// A channel as a byte from 0 to 255, to the nearest; what lies outside 0 to 1 is taken as the nearer end.
std::uint8_t ChannelByte(float channel);

}  // namespace hollyfen

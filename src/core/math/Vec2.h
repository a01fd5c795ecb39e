#pragma once

#include <cmath>
#include <string_view>

namespace hollyfen {

/// A point, a size or a pair of factors. In the scene y points up.
struct Vec2 {
    float x = 0.0F;
    float y = 0.0F;

    static constexpr Vec2 All(float value) { return {value, value}; }

    /// Reads "x y", or one number for both.
    static Vec2 Parse(std::string_view text);

    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    float Length() const { return std::hypot(x, y); }

    /// The same direction at length 1; zero stays zero.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 0.0F ? Vec2{x / length, y / length} : Vec2{};
    }

    Vec2 ClampedTo(float maxLength) const { return Length() > maxLength ? Normalized() * maxLength : *this; }

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }
    friend constexpr Vec2 operator*(float factor, Vec2 v) { return v * factor; }
    friend constexpr Vec2 operator/(Vec2 v, float divisor) { return {v.x / divisor, v.y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

/// Not clamped, so that an overshooting ease can overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from * (1.0F - t) + to * t;
}

}  // namespace hollyfen

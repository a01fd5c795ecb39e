/*
 * Evaluates a smooth curve through keys of time and value. The constructor guarantees at least one
 * key and strictly rising times, and Evaluate and SlopeAt rely on it when they index and divide.
 */
#include "core/math/Curve.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <fmt/core.h>

#include "core/Errors.h"
#include "core/math/NumberList.h"

namespace hollyfen {

Curve::Curve(std::vector<Vec2> keys) : _keys(std::move(keys)) {
    // Equal times are refused as well, since they would make a span of zero to divide by.
    if (_keys.empty() || std::ranges::adjacent_find(_keys, std::greater_equal(), &Vec2::x) != _keys.end()) {
        throw ArgumentError("A curve needs keys with rising times");
    }
}

Curve Curve::Parse(std::string_view text) {
    const auto numbers = ParseNumberList(text);
    // An empty list is even and passes, but the constructor then refuses it.
    if (numbers.size() % 2 != 0) {
        throw FormatError(fmt::format("'{}' is not a list of time and value pairs", text));
    }
    std::vector<Vec2> keys;
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
        keys.push_back({numbers[i], numbers[i + 1]});
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    // The first key later than `time`, so `next - 1` is at or before it. Outside the keys the end
    // values hold, and a lone key never gets as far as SlopeAt.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(_keys, time, {}, &Vec2::x) - _keys.begin());
    if (next == 0 || next == _keys.size()) {
        return next == 0 ? _keys.front().y : _keys.back().y;
    }
    const Vec2 from = _keys[next - 1];
    const Vec2 to = _keys[next];
    const float span = to.x - from.x;
    const float t = (time - from.x) / span;
    const float rest = 1.0F - t;
    // A cubic Hermite curve: an eased step plus a part that gives each end its slope, with `span`
    // turning slopes over time into slopes over `t`. For keys (0, 0) and (2, 4) at time 0.5, this
    // is 0.625 + 0.375 = 1, on the straight line.
    return Lerp(from.y, to.y, t * t * (3.0F - 2.0F * t)) +
           span * t * rest * (SlopeAt(next - 1) * rest - SlopeAt(next) * t);
}

float Curve::SlopeAt(std::size_t key) const {
    const auto slopeAfter = [this](std::size_t i) {
        const Vec2 step = _keys[i + 1] - _keys[i];
        return step.y / step.x;
    };
    // An end key has one neighbour, so it takes the slope of that single segment.
    if (key == 0 || key + 1 == _keys.size()) {
        return slopeAfter(key == 0 ? 0 : key - 1);
    }
    // The harmonic mean keeps the curve monotonic between keys; a peak or a trough is level.
    const float before = slopeAfter(key - 1);
    const float after = slopeAfter(key);
    // Slopes 1 and 3 give 2 * 3 / 4 = 1.5. The test also keeps out two level segments, where the
    // sum would be zero.
    return before * after > 0.0F ? 2.0F * before * after / (before + after) : 0.0F;
}

}  // namespace hollyfen

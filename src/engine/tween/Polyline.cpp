/*
 * Turns points and curves into a row of straight pieces and finds the place at a given fraction of
 * their total length. Both curve factories flatten their input through AppendBezier and hand the
 * result to the constructor, which adds up the distances that At searches.
 */
#include "engine/tween/Polyline.h"

#include <algorithm>
#include <utility>

namespace hollyfen {
namespace {

constexpr int PiecesPerCurve = 16;

void AppendBezier(std::vector<Vec2>& points, Vec2 firstControl, Vec2 secondControl, Vec2 to) {
    // Copied, since push_back may reallocate and leave a reference dangling.
    const Vec2 from = points.back();
    for (int piece = 1; piece <= PiecesPerCurve; ++piece) {
        const float t = static_cast<float>(piece) / PiecesPerCurve;
        const Vec2 middle = Lerp(firstControl, secondControl, t);
        points.push_back(
            Lerp(Lerp(Lerp(from, firstControl, t), middle, t), Lerp(middle, Lerp(secondControl, to, t), t), t));
    }
}

}  // namespace

Polyline::Polyline(std::vector<Vec2> points) : _points(std::move(points)), _distances{0.0F} {
    for (std::size_t i = 1; i < _points.size(); ++i) {
        _distances.push_back(_distances.back() + Distance(_points[i - 1], _points[i]));
    }
}

Polyline Polyline::CatmullRom(std::span<const Vec2> points) {
    const auto handleAt = [points](std::size_t i) {
        return (points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1]) / 6.0F;
    };
    std::vector<Vec2> pieces{points.front()};
    for (std::size_t i = 1; i < points.size(); ++i) {
        AppendBezier(pieces, points[i - 1] + handleAt(i - 1), points[i] - handleAt(i), points[i]);
    }
    return Polyline(std::move(pieces));
}

Polyline Polyline::CubicBezier(std::span<const Vec2> points) {
    std::vector<Vec2> pieces{points.front()};
    // Points left over after the last full three are ignored.
    for (std::size_t i = 3; i < points.size(); i += 3) {
        AppendBezier(pieces, points[i - 2], points[i - 1], points[i]);
    }
    return Polyline(std::move(pieces));
}

Vec2 Polyline::At(float fraction) const {
    const float distance = std::max(fraction, 0.0F) * _distances.back();
    // With distances 0, 3 and 7, a fraction of 0.5 is 3.5, so next is 2 and the place lies 0.5 / 4
    // along the second piece. Looking for a strictly greater distance skips pieces of zero length,
    // which would divide by zero below.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(_distances, distance) - _distances.begin());
    if (next == _points.size()) {
        return _points.back();
    }
    const float passed = _distances[next - 1];
    return Lerp(_points[next - 1], _points[next], (distance - passed) / (_distances[next] - passed));
}

}  // namespace hollyfen

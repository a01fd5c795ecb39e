/*
 * Builds the tweens that carry rewards to a counter. `FlyAlong` picks the way of one item, with
 * `BendOf` giving the middle point when no node is given to pass through, and `FlyToCounter`
 * staggers many such flights in one sequence.
 */
#include "game/common/ui/FlightToCounter.h"

#include <algorithm>
#include <vector>

#include "game/framework/ui/SmartTagManager.h"

namespace hollyfen {

// From (0, 0) to (100, 200), a bend of 0 gives (50, 100), 0.5 gives (25, 150) and 1 gives (0,
// 200).
Vec2 BendOf(Vec2 start, Vec2 end, float bend) {
    return Lerp((start + end) / 2.0F, Vec2{start.x, end.y}, std::clamp(bend, 0.0F, 1.0F));
}

Node* FlightTarget(const FlightToCounter& flight) {
    return flight.targetTag.empty() ? nullptr : FindTagged(flight.targetTag);
}

Tween FlyAlong(Node& item, Vec2 end, const FlightToCounter& flight, const Node* via) {
    if (via != nullptr) {
        return Tween::Path(item, {via->WorldPosition(), end}, flight.duration, flight.path);
    }
    if (flight.bend <= 0.0F) {
        return Tween::MoveWorld(item, end, flight.duration);
    }
    const Vec2 bend = BendOf(item.WorldPosition(), end, flight.bend);
    // A Bézier curve needs its control point twice to come out as a bend.
    auto way = flight.path == PathType::CubicBezier ? std::vector{bend, bend, end} : std::vector{bend, end};
    return Tween::Path(item, std::move(way), flight.duration, flight.path);
}

Sequence FlyToCounter(const Owner& owner, const FlightToCounter& flight, const std::function<Tween(int item)>& launch) {
    const Sequence all(owner);
    for (int item = 0; item < flight.count; ++item) {
        // With a start of 0.5 s and an interval of 0.25 s, items enter at 0.5, 0.75 and 1 s.
        // `launch` is called for all of them while the sequence is built, not as each one leaves.
        all.Insert(flight.start + item * flight.interval, launch(item));
    }
    return all;
}

}  // namespace hollyfen

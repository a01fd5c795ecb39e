#pragma once

#include <functional>
#include <string>

#include "engine/tween/Sequence.h"

namespace hollyfen {

/// How rewards fly to their counter: the one flight of the game, which every reward that lands somewhere takes. The
/// view that flies them keeps its own look (what pops, shrinks, fades or sounds on the way) and joins it to the way.
struct FlightToCounter {
    /// Items that set off, one after another.
    int count = 1;
    /// Before the first leaves, and between two.
    Seconds start{};
    Seconds interval{};
    /// Of one item's way.
    Seconds duration{};
    /// 0 for a straight way; up to 1, a way that first bends towards the level of the target.
    float bend = 0.0F;
    PathType path = PathType::CatmullRom;
    /// The smart tag of the counter, when the caller gives no target of its own.
    std::string targetTag{};
};

/// The middle point of a bent way: halfway at a bend of 0, and the corner beside the end at 1.
Vec2 BendOf(Vec2 start, Vec2 end, float bend);

/// The first node that carries the flight's tag; null when there is none, and then nothing should fly.
Node* FlightTarget(const FlightToCounter& flight);

/// The way of one item from where it is now to `end`, in the world: through `via` when it is given, else bent by the
/// flight's bend, else straight.
Tween FlyAlong(Node& item, Vec2 end, const FlightToCounter& flight, const Node* via = nullptr);

/// The flight's items, one after another: `launch` makes the item of that number and gives its whole flight, from its
/// showing, if it waits hidden until it leaves, to its landing. The sequence ends when the last has landed.
Sequence FlyToCounter(const Owner& owner, const FlightToCounter& flight, const std::function<Tween(int item)>& launch);

}  // namespace hollyfen

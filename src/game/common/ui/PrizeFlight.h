#pragma once

#include <array>

#include "core/async/Owner.h"
#include "core/async/Task.h"
#include "engine/scene/Ref.h"

namespace hollyfen {

class Fields;
class Node;

/// A prize that a window pays, its coins, its energy and its photo, flying in turn to where each goes while the rest
/// of the window fades: a board's place when it is claimed, a pack when it is bought. The window names the nodes among
/// its own fields.
class PrizeFlight {
public:
    /// How one window's prizes go.
    struct Pace {
        /// From one landing to the next prize's flight.
        Seconds between{};
        /// From the last landing to the end.
        Seconds afterLast{};
        /// How the ways bend towards where they go (0 for straight).
        float bend = 0.0F;
    };

    /// Under the window's own names for them.
    void Describe(Fields& fields);

    /// Each prize calls its `landed` as it arrives; the flight ends a while after the last.
    Task<> Fly(Pace pace, std::array<Action, 3> landed);

    /// Holds the flying icons and the counters that they fly to, which stay in sight while the rest fades.
    Ref<Node> animationRoot;
    /// The window's own coin counter, in place of the main screen's, which a window hides.
    Ref<Node> moneyTarget;
    Ref<Node> energyTarget;
    /// Where the photo goes; without one, the collection's button.
    OptionalRef<Node> photoTarget;
    Ref<Node> moneyItem;
    Ref<Node> energyItem;
    Ref<Node> photoItem;
    Ref<Node> windowFade;
};

}  // namespace hollyfen

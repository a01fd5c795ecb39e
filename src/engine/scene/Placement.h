#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/math/Affine.h"
#include "engine/scene/Node.h"

namespace hollyfen {

/// An active node as the screen sees it, with everything that it inherits worked out.
struct Placement {
    Node* node = nullptr;
    Affine world;
    float alpha = 1.0F;
    /// In world space.
    std::optional<Rect> clip;
    int sortingOrder = 0;
    bool interactive = true;
};

/// The active nodes below `root`, back to front. Drawing and hit testing both go by this one order.
void CollectPlacements(Node& root, std::vector<Placement>& placements);

/// A tree's placements as last collected, kept while no node has changed since (`Node::PlacementRevision`): drawing
/// collects them for every frame, and the hit tests of the next frame's taps take those until a node changes.
class PlacementCache {
public:
    /// Collects them afresh.
    const std::vector<Placement>& Collect(Node& root);
    /// Those last collected while they hold, or else fresh ones.
    const std::vector<Placement>& Current(Node& root);
    /// Tells the collections apart: it stays the same while `Current` gives the same placements.
    std::uint64_t Serial() const { return _serial; }

private:
    std::vector<Placement> _placements;
    const Node* _root = nullptr;
    std::uint64_t _revision = 0;
    std::uint64_t _serial = 0;
};

}  // namespace hollyfen

#include "engine/scene/Placement.h"

#include <algorithm>

namespace hollyfen {
namespace {

void Place(Node& node, Placement placement, std::vector<Placement>& placements) {
    placement.node = &node;
    placement.world = placement.world * node.LocalTransform();
    placement.alpha *= node.Alpha();
    placement.sortingOrder = node.SortingOrder().value_or(placement.sortingOrder);
    placement.interactive = placement.interactive && node.IsInteractive();
    if (node.Clips()) {
        const Rect bounds = placement.world.Bounds(node.LocalRect());
        placement.clip = placement.clip ? placement.clip->Intersection(bounds) : bounds;
    }
    if (node.CatchesHits() || !node.Components().empty()) {
        placements.push_back(placement);
    }
    for (const auto& child : node.ChildrenInPlace()) {
        if (child->IsActive()) {
            Place(*child, placement, placements);
        }
    }
}

}  // namespace

void CollectPlacements(Node& root, std::vector<Placement>& placements) {
    placements.clear();
    Place(root, {}, placements);
    if (!std::ranges::is_sorted(placements, {}, &Placement::sortingOrder)) {
        std::ranges::stable_sort(placements, {}, &Placement::sortingOrder);
    }
}

}  // namespace hollyfen

#include "engine/scene/Placement.h"

#include <algorithm>
#include <utility>

namespace hollyfen {
namespace {

void Place(Node& node, Placement placement, std::vector<Placement>& placements) {
    placement.node = &node;
    placement.world = placement.world * node.LocalTransform();
    placement.alpha *= node.Alpha();
    placement.sortingOrder = node.SortingOrder().value_or(placement.sortingOrder);
    placement.interactive = placement.interactive && node.IsInteractive();
    if (node.KeepsWithin() && placement.clip &&
        placement.world.Bounds(node.LocalRect()).Intersection(*placement.clip).IsEmpty()) {
        return;
    }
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

/// A screen has a few sorting orders among many nodes, so its placements are dealt out by order, each keeping its place
/// among its equals, rather than merged: the same order as a stable sort, each placement moved once.
void SortByOrder(std::vector<Placement>& placements) {
    constexpr std::size_t MostOrders = 16;
    std::vector<int> orders;
    for (const Placement& placement : placements) {
        if (std::ranges::find(orders, placement.sortingOrder) == orders.end()) {
            if (orders.size() == MostOrders) {
                std::ranges::stable_sort(placements, {}, &Placement::sortingOrder);
                return;
            }
            orders.push_back(placement.sortingOrder);
        }
    }
    std::ranges::sort(orders);
    const auto rank = [&](const Placement& placement) {
        return static_cast<std::size_t>(std::ranges::lower_bound(orders, placement.sortingOrder) - orders.begin());
    };
    std::vector<std::size_t> next(orders.size(), 0);
    for (const Placement& placement : placements) {
        ++next[rank(placement)];
    }
    std::size_t start = 0;
    for (std::size_t& first : next) {
        start += std::exchange(first, start);
    }
    thread_local std::vector<Placement> sorted;
    sorted.resize(placements.size());
    for (const Placement& placement : placements) {
        sorted[next[rank(placement)]++] = placement;
    }
    placements.swap(sorted);
}

}  // namespace

void CollectPlacements(Node& root, std::vector<Placement>& placements) {
    placements.clear();
    Place(root, {}, placements);
    if (!std::ranges::is_sorted(placements, {}, &Placement::sortingOrder)) {
        SortByOrder(placements);
    }
}

const std::vector<Placement>& PlacementCache::Collect(Node& root) {
    CollectPlacements(root, _placements);
    _root = &root;
    _revision = Node::PlacementRevision();
    ++_serial;
    return _placements;
}

const std::vector<Placement>& PlacementCache::Current(Node& root) {
    if (_serial == 0 || _root != &root || _revision != Node::PlacementRevision()) {
        return Collect(root);
    }
    return _placements;
}

}  // namespace hollyfen

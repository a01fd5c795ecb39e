#pragma once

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

}  // namespace hollyfen

/*
 * Switches a node between its usual place and the highlighted one by layer and sorting order.
 */
#include "game/tutorial/ui/highlights/Highlight.h"

#include <optional>

#include "engine/scene/Node.h"
#include "game/common/InputBlocker.h"

namespace hollyfen {
namespace {

/// Between the overlays and the guide's panels; see Tutorial/Tutorial.xml.
constexpr int HighlightOrder = 160;

// Covers the children present now; one attached later keeps its layer until the next call.
void MoveToLayer(Node& node, Layer layer) {
    node.SetLayer(layer);
    for (const auto& child : node.ChildrenInPlace()) {
        MoveToLayer(*child, layer);
    }
}

}  // namespace

void SetHighlighted(Node& node, bool highlighted) {
    MoveToLayer(node, highlighted ? InputBlocker::TutorialUiLayer : Layer::UI);
    // Only the top node gets an order.
    node.SetSortingOrder(highlighted ? std::optional(HighlightOrder) : std::nullopt);
}

}  // namespace hollyfen

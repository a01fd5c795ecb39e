#pragma once

namespace hollyfen {

class Node;

/// Lifts a node, with all below it, over the tutorial's overlays and into the layer that stays touchable; or puts it
/// back. The node must have no sorting order of its own.
void SetHighlighted(Node& node, bool highlighted);

}  // namespace hollyfen

/*
 * Keeps what all branches share, a list of children and the index of the active one. Derived nodes
 * run a child through TickActiveChild and step the index with MoveOn.
 */
#include "game/framework/behaviour/BehTreeNode.h"

#include "core/Errors.h"
#include "core/TypeName.h"

namespace hollyfen {

std::string BehTreeNode::ToString() const {
    return TypeName(typeid(*this));
}

BehTreeNode::Pointer BranchNode::OpenBranch(std::vector<Pointer> children) {
    _children.insert(_children.end(), children.begin(), children.end());
    return shared_from_this();
}

void BranchNode::ResetChildren() {
    _activeChild = 0;
    for (const Pointer& child : _children) {
        if (auto* branch = dynamic_cast<BranchNode*>(child.get())) {
            branch->ResetChildren();
        }
    }
}

BtState BranchNode::TickActiveChild() {
    if (_children.empty()) {
        throw ArgumentError(ToString() + " has no children");
    }
    return _children[static_cast<std::size_t>(_activeChild)]->Tick();
}

bool BranchNode::MoveOn() {
    // With three children the index goes 0, 1, 2 and back to 0, where the result is false. The
    // list must not be empty, which a preceding TickActiveChild ensures by throwing.
    _activeChild = (_activeChild + 1) % static_cast<int>(_children.size());
    return _activeChild != 0;
}

}  // namespace hollyfen

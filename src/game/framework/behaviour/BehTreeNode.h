#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace hollyfen {

enum class BtState {
    Failure,
    Success,
    /// Still running: tick again.
    Continue,
    Abort,
};

/// One node of a behaviour tree. A tree is built with `BT`, and advanced by ticking its root once for each step.
class BehTreeNode : public std::enable_shared_from_this<BehTreeNode> {
public:
    using Pointer = std::shared_ptr<BehTreeNode>;

    virtual ~BehTreeNode() = default;

    virtual BtState Tick() = 0;

    /// A line for a debugger's view of the tree; the class's name unless the node has more to say.
    virtual std::string ToString() const;
};

/// A node with children, of which one is active at a time.
class BranchNode : public BehTreeNode {
public:
    /// Appends the children and gives this node, so that a tree is written as nested calls.
    virtual Pointer OpenBranch(std::vector<Pointer> children);

    /// Rewinds this branch and every branch below it.
    virtual void ResetChildren();

    const std::vector<Pointer>& AllChildren() const { return _children; }
    int GetActiveChild() const { return _activeChild; }

protected:
    /// A branch without children raises an argument error.
    BtState TickActiveChild();

    /// Goes on to the next child. After the last it goes back to the first, and gives false.
    bool MoveOn();

    void SetActiveChild(int index) { _activeChild = index; }

private:
    std::vector<Pointer> _children;
    int _activeChild = 0;
};

/// The base of nodes that wrap one other node.
class DecoratorNode : public BehTreeNode {
public:
    Pointer Do(Pointer child) {
        _child = std::move(child);
        return shared_from_this();
    }

    const Pointer& Child() const { return _child; }

private:
    Pointer _child;
};

}  // namespace hollyfen

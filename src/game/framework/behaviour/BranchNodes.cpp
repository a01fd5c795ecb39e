/*
 * Decides for each kind of branch what a child's result does to the active index and to the state
 * that the parent sees. Sequence, selector and block tick the active child, then let MoveOn tell a
 * pass that goes on from one that has wrapped round. Repeat, while and the conditional branch add
 * their own rule on top of the block's tick.
 */
#include "game/framework/behaviour/BranchNodes.h"

#include <algorithm>
#include <numeric>

#include <fmt/core.h>

#include "core/Errors.h"
#include "core/TypeName.h"
#include "core/math/Random.h"

namespace hollyfen {
namespace {

constexpr int NoChild = -1;

// Relies on Failure being the first and Abort the last of the states, so a new state has to go
// between them.
BtState Checked(BtState state) {
    if (state < BtState::Failure || state > BtState::Abort) {
        throw Error("This should never happen, but clearly it has.");
    }
    return state;
}

}  // namespace

BtState SequenceNode::Tick() {
    const BtState state = Checked(TickActiveChild());
    if (state == BtState::Success) {
        return MoveOn() ? BtState::Continue : state;
    }
    // Any other end rewinds, so that the next run starts at the first child. Continue leaves the
    // index alone, and the same child is resumed.
    if (state != BtState::Continue) {
        SetActiveChild(0);
    }
    return state;
}

BehTreeNode::Pointer SelectorNode::OpenBranch(std::vector<Pointer> children) {
    if (_shuffle) {
        // Only the new children are shuffled, so those of a second call stay behind those of the
        // first.
        Random::Shuffle(children);
    }
    return BranchNode::OpenBranch(std::move(children));
}

BtState SelectorNode::Tick() {
    const BtState state = Checked(TickActiveChild());
    if (state == BtState::Failure) {
        return MoveOn() ? BtState::Continue : state;
    }
    if (state != BtState::Continue) {
        SetActiveChild(0);
    }
    return state;
}

BtState BlockNode::Tick() {
    // The order of the two tests matters: MoveOn is not reached while the child is running, which
    // keeps that child active.
    return TickActiveChild() == BtState::Continue || MoveOn() ? BtState::Continue : BtState::Success;
}

BtState RootNode::Tick() {
    while (!_isTerminated) {
        const BtState state = TickActiveChild();
        if (state == BtState::Continue) {
            return state;
        }
        if (state == BtState::Abort) {
            _isTerminated = true;
        } else if (!MoveOn()) {
            // A full round ends the tick; otherwise a tree whose children all finish at once would
            // loop here forever.
            return BtState::Success;
        }
    }
    return BtState::Abort;
}

BtState RepeatNode::Tick() {
    // The count rises only when a pass is complete. With two children and a count of 2, four
    // one-tick children give Continue three times and then Success.
    if (_count > 0 && (BlockNode::Tick() == BtState::Continue || ++_currentCount < _count)) {
        return BtState::Continue;
    }
    _currentCount = 0;
    return BtState::Success;
}

std::string RepeatNode::ToString() const {
    return fmt::format("Repeat Until : {} / {}", _currentCount, _count);
}

BtState WhileNode::Tick() {
    if (!_condition()) {
        // The condition can turn false halfway through a pass, so the branch is rewound for its
        // next run.
        ResetChildren();
        return BtState::Failure;
    }
    BlockNode::Tick();
    return BtState::Continue;
}

std::string WhileNode::ToString() const {
    return "While : " + TypeName(_condition.target_type());
}

BtState ConditionalBranchNode::Tick() {
    // While a pass is under way the condition is not asked again, so turning false midway does not
    // stop it.
    if (!_tested && !_condition()) {
        return BtState::Failure;
    }
    const BtState state = BlockNode::Tick();
    _tested = state == BtState::Continue;
    return state;
}

std::string ConditionalBranchNode::ToString() const {
    return "ConditionalBranchNode : " + TypeName(_condition.target_type());
}

RandomSequenceNode::RandomSequenceNode(std::vector<int> weights) : _weights(std::move(weights)) {
    SetActiveChild(NoChild);
}

BehTreeNode::Pointer RandomSequenceNode::OpenBranch(std::vector<Pointer> children) {
    Pointer self = BranchNode::OpenBranch(std::move(children));
    // Starts from the plain weights each time, so that adding children again does not sum sums.
    // Weights 3, 1 with three children give 3, 4, 5.
    _cumulativeWeights = _weights;
    _cumulativeWeights.resize(AllChildren().size(), 1);
    std::partial_sum(_cumulativeWeights.begin(), _cumulativeWeights.end(), _cumulativeWeights.begin());
    return self;
}

BtState RandomSequenceNode::Tick() {
    if (GetActiveChild() == NoChild) {
        PickChild();
    }
    const BtState state = TickActiveChild();
    if (state != BtState::Continue) {
        PickChild();
    }
    return state;
}

std::string RandomSequenceNode::ToString() const {
    return fmt::format("Random Sequence : {}/{}", GetActiveChild(), AllChildren().size());
}

void RandomSequenceNode::PickChild() {
    if (_cumulativeWeights.empty() || _cumulativeWeights.back() <= 0) {
        throw ArgumentError("A random sequence needs a child with some weight");
    }
    const int draw = Random::Range(0, _cumulativeWeights.back());
    // With sums 3, 4, 5 a draw of 0 to 2 picks the first child, 3 the second and 4 the third. The
    // strict comparison keeps a child of weight 0 from being picked, since its sum equals the one
    // before.
    const auto picked = std::ranges::find_if(_cumulativeWeights, [draw](int sum) { return draw < sum; });
    SetActiveChild(static_cast<int>(picked - _cumulativeWeights.begin()));
}

}  // namespace hollyfen

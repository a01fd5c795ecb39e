/*
 * Builds each kind of node under shared ownership, which OpenBranch relies on when a node hands
 * itself back. The concrete type lasts until OpenBranch, which gives the base pointer, so whatever
 * belongs to one class has to be called before it.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/framework/behaviour/AnimatorNodes.h"
#include "game/framework/behaviour/BranchNodes.h"
#include "game/framework/behaviour/LeafNodes.h"

/// Makes the nodes of a behaviour tree:
///
///     auto tree = BT::Root()->OpenBranch({BT::Wait(2s), BT::If(isHungry)->OpenBranch({BT::Call(eat)})});
namespace hollyfen::BT {

inline auto Root() {
    return std::make_shared<RootNode>();
}

inline auto Sequence() {
    return std::make_shared<SequenceNode>();
}

inline auto Selector(bool shuffle = false) {
    return std::make_shared<SelectorNode>(shuffle);
}

// Weights go with children by position, and missing ones count as 1: {3, 1} with three children
// becomes 3, 1, 1, so the first is drawn 3 times in 5.
inline auto RandomSequence(std::vector<int> weights = {}) {
    return std::make_shared<RandomSequenceNode>(std::move(weights));
}

// A Failure from this node means that the condition was false; failures of its children do not
// reach the parent.
inline auto If(std::function<bool()> condition) {
    return std::make_shared<ConditionalBranchNode>(std::move(condition));
}

inline auto While(std::function<bool()> condition) {
    return std::make_shared<WhileNode>(std::move(condition));
}

// A count of 0 or less succeeds at once without ticking a child.
inline auto Repeat(int count) {
    return std::make_shared<RepeatNode>(count);
}

// The factory is called anew for each run, so a routine starts from its beginning when the node is
// reached again.
inline auto RunRoutine(ActionNode::RoutineFactory factory) {
    return std::make_shared<ActionNode>(std::move(factory));
}

inline auto Call(Action action) {
    return std::make_shared<ActionNode>(std::move(action));
}

inline auto Condition(std::function<bool()> condition) {
    return std::make_shared<ConditionNode>(std::move(condition));
}

inline auto Wait(Seconds gameTime) {
    return std::make_shared<WaitNode>(gameTime);
}

inline auto SetActive(Node& target, bool active) {
    return std::make_shared<SetActiveNode>(target, active);
}

inline auto Log(std::string message) {
    return std::make_shared<LogNode>(std::move(message));
}

inline auto Terminate() {
    return std::make_shared<TerminateNode>();
}

inline auto Trigger(Animator& animator, std::string name, bool set = true) {
    return std::make_shared<TriggerNode>(animator, std::move(name), set);
}

inline auto SetBool(Animator& animator, std::string name, bool value) {
    return std::make_shared<SetBoolNode>(animator, std::move(name), value);
}

// The class needs its full name here, because inside BT the bare name finds this function.
inline auto WaitForAnimatorState(Animator& animator, std::string name, int layer = 0) {
    return std::make_shared<hollyfen::WaitForAnimatorState>(animator, std::move(name), layer);
}

inline auto WaitForAnimatorSignal(Animator& animator, std::string name, const std::string& state, int layer = 0) {
    return std::make_shared<hollyfen::WaitForAnimatorSignal>(animator, std::move(name), state, layer);
}

}  // namespace hollyfen::BT

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/async/Owner.h"
#include "core/async/Weak.h"
#include "game/framework/behaviour/BehTreeNode.h"

namespace hollyfen {

class Node;

/// Calls an action, or advances a routine by one step on each tick.
class ActionNode final : public BehTreeNode {
public:
    /// Gives the state of each step, and nothing once it has ended.
    using Routine = std::function<std::optional<BtState>()>;
    using RoutineFactory = std::function<Routine()>;

    explicit ActionNode(Action action) : _action(std::move(action)) {}
    explicit ActionNode(RoutineFactory factory) : _factory(std::move(factory)) {}

    BtState Tick() override;
    std::string ToString() const override;

private:
    Action _action;
    RoutineFactory _factory;
    Routine _routine;
};

class ConditionNode final : public BehTreeNode {
public:
    explicit ConditionNode(std::function<bool()> condition) : _condition(std::move(condition)) {}

    BtState Tick() override { return _condition() ? BtState::Success : BtState::Failure; }
    std::string ToString() const override;

private:
    std::function<bool()> _condition;
};

/// Runs until some time after its first tick, and starts over on the tick after that.
class WaitNode final : public BehTreeNode {
public:
    explicit WaitNode(Seconds wait, bool unscaledTime = false) : _wait(wait), _unscaledTime(unscaledTime) {}

    BtState Tick() override;
    std::string ToString() const override;

private:
    Seconds _wait;
    bool _unscaledTime;
    std::optional<Seconds> _future;
};

class SetActiveNode final : public BehTreeNode {
public:
    SetActiveNode(Node& target, bool active);

    BtState Tick() override;
    std::string ToString() const override;

private:
    Weak<Node> _target;
    bool _active;
};

class LogNode final : public BehTreeNode {
public:
    explicit LogNode(std::string message) : _message(std::move(message)) {}

    BtState Tick() override;

private:
    std::string _message;
};

class TerminateNode final : public BehTreeNode {
public:
    BtState Tick() override { return BtState::Abort; }
};

}  // namespace hollyfen

/*
 * Does the actual work at the ends of a tree, mostly within a single tick. Actions with a routine
 * and waits last longer: they keep the routine or the end time between ticks and drop it on
 * finishing, so the same node can run again inside a loop.
 */
#include "game/framework/behaviour/LeafNodes.h"

#include "core/Log.h"
#include "core/TypeName.h"
#include "core/async/Scheduler.h"
#include "core/text/Format.h"
#include "engine/scene/Node.h"

namespace hollyfen {

BtState ActionNode::Tick() {
    if (!_factory) {
        _action();
        return BtState::Success;
    }
    if (!_routine) {
        _routine = _factory();
    }
    // An empty result means that the routine has ended, and counts as Success. Any state but
    // Continue ends it too.
    const BtState state = _routine().value_or(BtState::Success);
    if (state != BtState::Continue) {
        _routine = nullptr;
    }
    return state;
}

std::string ActionNode::ToString() const {
    return "Action : " + TypeName(_factory ? _factory.target_type() : _action.target_type());
}

std::string ConditionNode::ToString() const {
    return "ConditionNode : " + TypeName(_condition.target_type());
}

BtState WaitNode::Tick() {
    const Seconds now = _unscaledTime ? Scheduler::Current().RealTime() : Scheduler::Current().GameTime();
    // The end is fixed on the first tick, not when the tree is built: a wait of 2 s first ticked
    // at 10 s continues at 11.9 s and succeeds at 12 s.
    if (!_future) {
        _future = now + _wait;
    }
    if (now < *_future) {
        return BtState::Continue;
    }
    _future.reset();
    return BtState::Success;
}

std::string WaitNode::ToString() const {
    const Seconds left = _future.value_or(-1s) - Scheduler::Current().GameTime();
    return FormatText("Wait : {0} / {1}", left.count(), _wait.count());
}

SetActiveNode::SetActiveNode(Node& target, bool active) : _target(target), _active(active) {}

BtState SetActiveNode::Tick() {
    _target->SetActive(_active);
    return BtState::Success;
}

std::string SetActiveNode::ToString() const {
    return FormatText("Set Active : {0} = {1}", _target->Name(), _active);
}

BtState LogNode::Tick() {
    Log::Write(LogLevel::Info, _message);
    return BtState::Success;
}

}  // namespace hollyfen

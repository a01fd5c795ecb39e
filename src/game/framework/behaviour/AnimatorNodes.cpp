/*
 * Leaves of a behaviour tree that write an animator's parameters, or hold the tree until the
 * animator reaches a state or a point within one. The signal wait does not ask the animator on
 * each tick: its constructor enrols it with the matching hooks, which flip its flag as their state
 * is entered, passes a set time and is left. Tick then uses that flag up.
 */
#include "game/framework/behaviour/AnimatorNodes.h"

#include <utility>

#include "core/Log.h"
#include "core/text/Format.h"

namespace hollyfen {
namespace {

bool CheckHasState(const Animator& animator, int layer, const std::string& state) {
    const bool hasState = animator.HasState(layer, Animator::StringToHash(state));
    if (!hasState) {
        Log::Error("The animator does not have state: {}", state);
    }
    return hasState;
}

}  // namespace

SetBoolNode::SetBoolNode(Animator& animator, std::string name, bool value)
    : _animator(animator), _name(std::move(name)), _value(value) {}

BtState SetBoolNode::Tick() {
    _animator->SetBool(Animator::StringToHash(_name), _value);
    return BtState::Success;
}

std::string SetBoolNode::ToString() const {
    return FormatText("SetBool : {0} = {1}", _name, _value);
}

TriggerNode::TriggerNode(Animator& animator, std::string name, bool set)
    : _animator(animator), _name(std::move(name)), _set(set) {}

BtState TriggerNode::Tick() {
    const Animator::Hash trigger = Animator::StringToHash(_name);
    _set ? _animator->SetTrigger(trigger) : _animator->ResetTrigger(trigger);
    return BtState::Success;
}

WaitForAnimatorState::WaitForAnimatorState(Animator& animator, std::string stateName, int layer)
    : _animator(animator), _stateName(std::move(stateName)), _layer(layer) {
    CheckHasState(animator, layer, _stateName);
}

BtState WaitForAnimatorState::Tick() {
    return _animator->CurrentState(_layer).Is(Animator::StringToHash(_stateName)) ? BtState::Success
                                                                                  : BtState::Continue;
}

WaitForAnimatorSignal::WaitForAnimatorSignal(Animator& animator, std::string name, const std::string& state, int layer)
    : _name(std::move(name)) {
    // Without the state the hooks are not searched, so one mistake is logged once and not a second
    // time as a lost signal.
    if (!CheckHasState(animator, layer, state)) {
        return;
    }
    bool isListening = false;
    for (StateHook* hook : animator.Hooks()) {
        // The match is by signal name alone, not by state, so every hook with that name gets this
        // node as a listener and any one of them can release it.
        if (auto* sender = dynamic_cast<SendSignal*>(hook); sender != nullptr && sender->Signal() == _name) {
            sender->AddListener(*this);
            isListening = true;
        }
    }
    if (!isListening) {
        Log::Error("Signal does not exist in animator: {}", _name);
    }
}

BtState WaitForAnimatorSignal::Tick() {
    // Reading and clearing in one step lets one firing release the node once. A signal that fired
    // before this node was reached still counts, unless its state has been left or entered again
    // since.
    return std::exchange(isSet, false) ? BtState::Success : BtState::Continue;
}

void SendSignal::OnStateEnter() {
    _fired = false;
    SetListeners(false);
}

void SendSignal::OnStateUpdate(float normalizedTime) {
    // Updates may step over the exact time, hence the comparison by order. With a time of 0.5 and
    // updates at 0.48, 0.53 and 0.58, only the one at 0.53 fires, as the flag then blocks the rest
    // until the state is entered again.
    if (!_fired && normalizedTime >= _time) {
        _fired = true;
        SetListeners(true);
    }
}

void SendSignal::SetListeners(bool isSet) const {
    for (const auto& listener : _listeners) {
        // Listeners are held weakly and never removed from the list, so one that has gone is
        // passed over here.
        if (listener) {
            listener->isSet = isSet;
        }
    }
}

}  // namespace hollyfen

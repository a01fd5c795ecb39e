#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/async/Weak.h"
#include "engine/animator/Animator.h"
#include "game/framework/behaviour/BehTreeNode.h"

namespace hollyfen {

class SetBoolNode final : public BehTreeNode {
public:
    SetBoolNode(Animator& animator, std::string name, bool value);

    BtState Tick() override;
    std::string ToString() const override;

private:
    Weak<Animator> _animator;
    std::string _name;
    bool _value;
};

/// Sets a trigger of an animator, or resets it.
class TriggerNode final : public BehTreeNode {
public:
    TriggerNode(Animator& animator, std::string name, bool set);

    BtState Tick() override;
    std::string ToString() const override { return "Trigger : " + _name; }

private:
    Weak<Animator> _animator;
    std::string _name;
    bool _set;
};

/// Runs until a layer of an animator is in a state, named with or without its layer.
class WaitForAnimatorState final : public BehTreeNode {
public:
    WaitForAnimatorState(Animator& animator, std::string stateName, int layer);

    BtState Tick() override;
    std::string ToString() const override { return "Wait For State : " + _stateName; }

private:
    Weak<Animator> _animator;
    std::string _stateName;
    int _layer;
};

/// Runs until a `SendSignal` hook of that name fires in an animator.
class WaitForAnimatorSignal final : public BehTreeNode, public Owner {
public:
    WaitForAnimatorSignal(Animator& animator, std::string name, const std::string& state, int layer);

    BtState Tick() override;
    std::string ToString() const override { return "Wait For Animator Signal : " + _name; }

    bool isSet = false;

private:
    std::string _name;
};

/// A hook on an animator's state that releases its listeners once, part of the way through the state.
class SendSignal final : public StateHook {
public:
    /// `time` is a fraction of the state's length.
    SendSignal(std::string signal, float time) : _signal(std::move(signal)), _time(time) {}

    const std::string& Signal() const { return _signal; }
    void AddListener(WaitForAnimatorSignal& listener) { _listeners.emplace_back(listener); }

    void OnStateEnter() override;
    void OnStateUpdate(float normalizedTime) override;
    void OnStateExit() override { SetListeners(false); }

private:
    void SetListeners(bool isSet) const;

    std::string _signal;
    float _time;
    bool _fired = false;
    std::vector<Weak<WaitForAnimatorSignal>> _listeners;
};

}  // namespace hollyfen

#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/Strings.h"
#include "engine/scene/Component.h"

namespace hollyfen {

/// Code that runs with one state of an animator. This is what makes a state do or show anything.
class StateHook {
public:
    virtual ~StateHook() = default;

    virtual void OnStateEnter() {}
    /// `normalizedTime` is the time in the state over its length, and goes on past 1.
    virtual void OnStateUpdate(float /*normalizedTime*/) {}
    virtual void OnStateExit() {}
};

/// State machines that run side by side, one to a layer, and change state on shared flags and triggers.
class Animator final : public Component {
public:
    using Hash = std::uint32_t;

    struct Transition {
        std::string target;
        /// The flag or trigger that has to be `value`. Without one the transition is taken when the state has ended.
        std::string parameter;
        bool value = true;
    };

    struct State {
        std::string name;
        Seconds length = 1s;
        std::vector<Transition> transitions;
        std::vector<std::shared_ptr<StateHook>> hooks;
    };

    struct Machine {
        std::string name;
        /// It begins in the first.
        std::vector<State> states;
    };

    struct StateInfo {
        bool Is(Hash hash) const { return hash == shortNameHash || hash == fullPathHash; }

        Hash shortNameHash = 0;
        /// Of "layer.state".
        Hash fullPathHash = 0;
        float normalizedTime = 0.0F;
    };

    static Hash StringToHash(std::string_view name) { return StableHash(name); }

    /// A machine without states, or with a transition to no state of its own, is an argument error.
    void AddLayer(Machine machine);

    void SetBool(Hash flag, bool value);
    /// A trigger stays set until a transition uses it.
    void SetTrigger(Hash trigger) { _triggers.insert(trigger); }
    void ResetTrigger(Hash trigger) { _triggers.erase(trigger); }

    bool HasState(int layer, Hash state) const;
    /// Empty for a layer that does not exist.
    StateInfo CurrentState(int layer) const;
    std::vector<StateHook*> Hooks() const;

private:
    struct RunningLayer {
        const State& Current() const { return machine.states[current]; }
        StateInfo InfoOf(const State& state) const;

        Machine machine;
        std::size_t current = 0;
        Seconds time{};
    };

    void OnAnimate() override;
    const RunningLayer* FindLayer(int layer) const;
    bool TryTake(const Transition& transition, float normalizedTime);
    static void Enter(RunningLayer& layer, std::string_view state);

    std::vector<RunningLayer> _layers;
    std::set<Hash> _flags;
    std::set<Hash> _triggers;
};

}  // namespace hollyfen

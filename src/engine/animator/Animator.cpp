/*
 * Runs the state machine of each layer once per `OnAnimate`: time advances, the current state's
 * hooks run, and the first transition that can be taken leads to the next state. `AddLayer` checks
 * the machine up front, which lets `Enter` look up a target without handling a miss. Flags and
 * triggers belong to the animator, so a trigger used by one layer is gone for the layers after it.
 */
#include "engine/animator/Animator.h"

#include <algorithm>
#include <utility>

#include "core/Errors.h"
#include "core/async/Wait.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(Animator);

void Animator::AddLayer(Machine machine) {
    const auto leadsSomewhere = [&](const Transition& transition) {
        return std::ranges::count(machine.states, transition.target, &State::name) > 0;
    };
    const auto isSound = [&](const State& state) { return std::ranges::all_of(state.transitions, leadsSomewhere); };
    if (machine.states.empty() || !std::ranges::all_of(machine.states, isSound)) {
        throw ArgumentError("The animator layer '" + machine.name + "' lacks a state");
    }
    RunningLayer& layer = _layers.emplace_back(RunningLayer{.machine = std::move(machine)});
    // `current` is still 0, so this enters the first state, and its enter hooks run before
    // `AddLayer` returns.
    Enter(layer, layer.Current().name);
}

void Animator::SetBool(Hash flag, bool value) {
    if (value) {
        _flags.insert(flag);
    } else {
        _flags.erase(flag);
    }
}

bool Animator::HasState(int layer, Hash state) const {
    const RunningLayer* found = FindLayer(layer);
    return found != nullptr &&
           std::ranges::any_of(found->machine.states, [&](const State& each) { return found->InfoOf(each).Is(state); });
}

Animator::StateInfo Animator::CurrentState(int layer) const {
    const RunningLayer* found = FindLayer(layer);
    return found != nullptr ? found->InfoOf(found->Current()) : StateInfo{};
}

// The pointers are borrowed from the states, and a hook shared by two states appears twice.
std::vector<StateHook*> Animator::Hooks() const {
    std::vector<StateHook*> hooks;
    for (const RunningLayer& layer : _layers) {
        for (const State& state : layer.machine.states) {
            for (const auto& hook : state.hooks) {
                hooks.push_back(hook.get());
            }
        }
    }
    return hooks;
}

// The time is the layer's, so `normalizedTime` has a meaning only for the current state;
// `HasState` needs just the hashes. Half a second into a state of 2 s gives 0.25, and a state
// without length counts as ended at once.
Animator::StateInfo Animator::RunningLayer::InfoOf(const State& state) const {
    return {StringToHash(state.name), StringToHash(machine.name + '.' + state.name),
            state.length > Seconds::zero() ? static_cast<float>(time / state.length) : 1.0F};
}

void Animator::OnAnimate() {
    for (RunningLayer& layer : _layers) {
        layer.time += DeltaTime();
        const State& state = layer.Current();
        const float normalizedTime = layer.InfoOf(state).normalizedTime;
        for (const auto& hook : state.hooks) {
            hook->OnStateUpdate(normalizedTime);
        }
        // The search stops at the first match, so the order of the transitions is their priority,
        // and those after it leave their triggers set.
        const auto taken = std::ranges::find_if(
            state.transitions, [&](const Transition& transition) { return TryTake(transition, normalizedTime); });
        if (taken != state.transitions.end()) {
            std::ranges::for_each(state.hooks, &StateHook::OnStateExit);
            Enter(layer, taken->target);
        }
    }
}

const Animator::RunningLayer* Animator::FindLayer(int layer) const {
    return layer >= 0 && layer < std::ssize(_layers) ? &_layers[static_cast<std::size_t>(layer)] : nullptr;
}

bool Animator::TryTake(const Transition& transition, float normalizedTime) {
    if (transition.parameter.empty()) {
        return normalizedTime >= 1.0F;
    }
    const Hash parameter = StringToHash(transition.parameter);
    // With `value` true, a set trigger is used up, and otherwise the flag decides. With `value`
    // false only the flag counts, and one that was never set passes as false.
    return (transition.value && _triggers.erase(parameter) > 0) || _flags.contains(parameter) == transition.value;
}

void Animator::Enter(RunningLayer& layer, std::string_view state) {
    const auto& states = layer.machine.states;
    layer.current = static_cast<std::size_t>(std::ranges::find(states, state, &State::name) - states.begin());
    // Time past the end of the old state is not carried over. The reset comes before the enter
    // hooks, so that they run with the new state at time 0.
    layer.time = {};
    std::ranges::for_each(layer.Current().hooks, &StateHook::OnStateEnter);
}

}  // namespace hollyfen

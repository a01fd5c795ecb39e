/*
 * Moves a component through its life by flags, so that a hook runs on a change of state and not on
 * each call, and keeps the registry of classes by name. `Create` has to come before `SyncActivity`
 * has any effect, as a component that is not created never counts as running.
 */
#include "engine/scene/Component.h"

#include <map>
#include <utility>

#include "core/Log.h"
#include "engine/scene/Stage.h"

namespace hollyfen {
namespace {

std::map<std::string_view, ComponentClass>& Factories() {
    // Built on first use, so that the registrations other source files make during static
    // initialisation find it ready.
    static std::map<std::string_view, ComponentClass> factories;
    return factories;
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    SyncActivity();
}

void Component::RequestLayout() {
    if (IsAlive() && !std::exchange(_layoutRequested, true)) {
        Stage::Current().QueueLayout(*this);
    }
}

void Component::Create() {
    if (!_created && !_node->_destroyed) {
        _created = true;
        LogFailure([this] { OnCreated(); });
    }
}

void Component::SyncActivity() {
    const bool running = _created && _enabled && _node->IsActiveInScene();
    // The new state is stored before the hook runs, so a hook that switches its own component
    // compares against the current state.
    if (std::exchange(_running, running) == running) {
        return;
    }
    // Nothing here resets `_enrolled`: switching off and on again repeats `OnActivated` but queues
    // no second start.
    if (running && !std::exchange(_enrolled, true)) {
        Stage::Current().QueueStart(*this);
    }
    LogFailure([this, running] { running ? OnActivated() : OnDeactivated(); });
}

bool ComponentClasses::Add(std::string_view name, const ComponentClass& type) {
    // The first class under a name stays; a duplicate changes nothing and returns false.
    return Factories().emplace(name, type).second;
}

ComponentClasses::Factory ComponentClasses::Find(std::string_view name) {
    const ComponentClass* found = FindClass(name);
    return found != nullptr ? found->make : nullptr;
}

const ComponentClass* ComponentClasses::FindClass(std::string_view name) {
    const auto found = Factories().find(name);
    return found != Factories().end() ? &found->second : nullptr;
}

std::vector<std::pair<std::string_view, const ComponentClass*>> ComponentClasses::All() {
    std::vector<std::pair<std::string_view, const ComponentClass*>> all;
    all.reserve(Factories().size());
    for (const auto& [name, type] : Factories()) {
        all.emplace_back(name, &type);
    }
    return all;
}

}  // namespace hollyfen

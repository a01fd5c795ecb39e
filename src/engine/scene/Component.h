#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/async/Owner.h"
#include "core/records/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"

namespace hollyfen {

class Graphic;

/// A piece of behaviour or appearance on a node. A template sets the fields that `Describe` lists; then come
/// `OnCreated`, `OnActivated` and, before the first update, `OnStarted`. An error in a hook is logged and the frame
/// goes on.
class Component : public virtual Owner {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Describe(Fields& /*fields*/) {}

    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and on a node that is active in the scene.
    bool IsActiveAndEnabled() const { return _running; }

    /// Activates or deactivates this component's node.
    void SetActive(bool active) const { _node->SetActive(active); }

    /// Asks for one `OnLayout` before the frame is drawn.
    void RequestLayout();

    /// Spares the drawing of every frame a `dynamic_cast` for each component.
    virtual const Graphic* AsGraphic() const { return nullptr; }

protected:
    /// Runs whether the node is active or not, and after the components of the node's children.
    virtual void OnCreated() {}
    virtual void OnActivated() {}
    virtual void OnStarted() {}
    virtual void OnDeactivated() {}
    virtual void OnDestroyed() {}

    virtual void OnResized() {}
    /// A direct child has come, gone, changed its place or size, or been switched on or off.
    virtual void OnChildrenChanged() {}
    virtual void OnLayout() {}

    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class Stage;

    // The hooks of every frame, in their order. They are private because a class that reaches these empty ones is
    // taken off that phase's list: override them, but do not call them.
    virtual void OnFixedStep() { _idle = true; }
    virtual void OnUpdate() { _idle = true; }
    /// After tasks and tweens; this is where skeletons and particles move.
    virtual void OnAnimate() { _idle = true; }
    virtual void OnLateUpdate() { _idle = true; }

    void Create();
    void SyncActivity();

    Node* _node = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _enrolled = false;
    bool _layoutRequested = false;
    bool _idle = false;
};

/// One component class that templates may name.
struct ComponentClass {
    using Factory = std::unique_ptr<Component> (*)();

    Factory make = nullptr;
    /// The size of the whole object; zero where it is not known.
    std::size_t size = 0;
    /// Whether it handles the pointer, which makes its node catch hits.
    bool catchesHits = false;
};

/// The component classes that templates may name.
class ComponentClasses {
public:
    using Factory = ComponentClass::Factory;

    static bool Add(std::string_view name, const ComponentClass& type);
    static Factory Find(std::string_view name);
    /// Null when there is no such class.
    static const ComponentClass* FindClass(std::string_view name);
    /// Every class, by name.
    static std::vector<std::pair<std::string_view, const ComponentClass*>> All();
};

/// Lets templates name a component class. It stands once, in the class's source file.
#define HOLLYFEN_COMPONENT(Class)                                                                                \
    [[maybe_unused]] static const bool Class##IsKnown = ComponentClasses::Add(                                   \
        #Class, ComponentClass{.make = []() -> std::unique_ptr<Component> { return std::make_unique<Class>(); }, \
                               .size = sizeof(Class),                                                            \
                               .catchesHits = HandlesPointer<Class>})

template <class T>
T* Node::GetComponent() const {
    for (const auto& component : _components) {
        if (T* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            found.push_back(match);
        }
    }
    return found;
}

}  // namespace hollyfen

/*
 * Holds the scene's tree, in which a node owns its children and components. Size and activity are
 * cached and pushed down from parent to child, while world transforms are worked out on demand by
 * walking up. A structural change first puts the tree in order, then refreshes the cached flags,
 * and only then runs component hooks, since a hook may change the tree again. Revision counters
 * rise along the way, so that results worked out from the nodes can be reused until something
 * changes.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "core/Errors.h"
#include "core/Log.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Stage.h"

namespace hollyfen {

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() = default;

std::string Node::Path() const {
    // The topmost node's name is left out: a button in a menu under the root gives "menu/button".
    return _parent != nullptr && _parent->_parent != nullptr ? _parent->Path() + '/' + _name : _name;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) {
        children.push_back(child.get());
    }
    return children;
}

Node* Node::Find(std::string_view name) const {
    for (const auto& child : _children) {
        // Depth first: a match deep below the first child wins over a second child of that name.
        if (Node* found = child->_name == name ? child.get() : child->Find(name)) {
            return found;
        }
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

Node& Node::AddChild(std::string name) {
    return Adopt(std::make_unique<Node>(std::move(name)));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *_children.emplace_back(std::move(child));
    adopted._parent = this;
    NoteSubtreeChanged();
    // A node adopted by a destroyed parent is destroyed at once. That hands it to the stage for
    // burial, so the returned reference still points to a node for now.
    if (_destroyed) {
        adopted.Destroy();
        return adopted;
    }
    // What a hook of the new size sees is where the node now stands.
    adopted.UpdateActivity();
    adopted.UpdateSize();
    if (_inScene) {
        std::vector<Component*> components;
        adopted.CollectComponents(components);
        // All components are created before the first is activated, so `OnActivated` can rely on
        // the whole subtree. `Create` passes over those created earlier, which is why a move
        // within the scene does not repeat `OnCreated`.
        std::ranges::for_each(components, &Component::Create);
        std::ranges::for_each(components, &Component::SyncActivity);
    }
    adopted.NotifyParent();
    return adopted;
}

void Node::SetParent(Node& parent) {
    // `IsWithin` also holds for the node itself, so this rules out both a node as its own parent
    // and a cycle.
    if (parent.IsWithin(*this)) {
        throw ArgumentError("The node " + _name + " cannot be put inside itself");
    }
    if (_destroyed) {
        return;
    }
    // The old parent hears of it last, when the tree is whole again.
    Node& left = *_parent;
    // Read before `Detach`, which clears the flag. `Detach` runs no hooks, so components that are
    // active again after `Adopt` notice no gap. The node must have a parent to leave.
    const bool wasInScene = _inScene;
    parent.Adopt(Detach());
    // Moved out of the scene, the subtree's components stop; moved within it, they go on without a notice.
    if (wasInScene && !_inScene && !_destroyed) {
        std::vector<Component*> components;
        CollectComponents(components);
        std::ranges::for_each(components, &Component::SyncActivity);
    }
    left.Notify(&Component::OnChildrenChanged);
}

void Node::SetParentKeepingWorldPosition(Node& parent) {
    // Has to be read before the move, while the old parents still determine it. Rotation and scale
    // stay local, so they may look different under the new parent.
    const Vec2 position = WorldPosition();
    SetParent(parent);
    SetWorldPosition(position);
}

int Node::SiblingIndex() const {
    if (_parent == nullptr) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (_parent == nullptr) {
        return;
    }
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    // The index counts places after the node has been taken out: in A, B, C, moving A to 1 gives
    // B, A, C. `BringToFront` passes 3 here, which is clamped to the 2 that remain.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
    _parent->NoteSubtreeChanged();
    NotifyParent();
}

void Node::BringToFront() {
    if (_parent != nullptr) {
        SetSiblingIndex(_parent->ChildCount());
    }
}

void Node::Destroy() {
    if (_destroyed) {
        return;
    }
    std::vector<Node*> nodes;
    CollectNodes(nodes);
    // The whole subtree is marked before any hook runs, so that a hook calling `Destroy` again
    // returns at once and no component can still be created in it.
    for (Node* node : nodes) {
        node->_destroyed = true;
    }
    std::vector<Component*> components;
    CollectComponents(components);
    UpdateActivity();
    std::ranges::for_each(components, &Component::SyncActivity);
    for (Component* component : components) {
        // Only components that had `OnCreated` get `OnDestroyed`, and clearing the flag keeps it
        // to one call. By now the whole subtree has been deactivated.
        if (std::exchange(component->_created, false)) {
            LogFailure([component] { component->OnDestroyed(); });
        }
    }
    // Lifetimes end only after the last `OnDestroyed`, so these hooks still find the rest of the
    // subtree alive.
    std::ranges::for_each(components, &Component::EndLifetime);
    std::ranges::for_each(nodes, &Node::EndLifetime);
    // Kept in a local because `Detach` clears `_parent`. A node without a parent is not buried;
    // its memory stays with whoever owns it.
    if (Node* left = _parent) {
        Stage::Current().Bury(Detach());
        left->Notify(&Component::OnChildrenChanged);
    }
}

void Node::DestroyChildren() const {
    std::ranges::for_each(Children(), &Node::Destroy);
}

void Node::SetActive(bool active) {
    if (std::exchange(_active, active) == active) {
        return;
    }
    NoteSubtreeChanged();
    const bool wasActiveInScene = _activeInScene;
    UpdateActivity();
    // Below an inactive node only the own flag changes, and the components hear nothing until the
    // nodes above are active too.
    if (_activeInScene != wasActiveInScene) {
        std::vector<Component*> components;
        CollectComponents(components);
        std::ranges::for_each(components, &Component::SyncActivity);
    }
    NotifyParent();
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    const Component* added = component.get();
    const bool catchesHits =
        dynamic_cast<const IPointerHandler*>(added) != nullptr || dynamic_cast<const IDragHandler*>(added) != nullptr;
    return Attach(std::move(component), catchesHits);
}

Component& Node::Attach(std::unique_ptr<Component> component, bool catchesHits) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._node = this;
    NoteSubtreeChanged();
    if (catchesHits) {
        _catchesHits = true;
    }
    // On a destroyed node the component is kept but gets no hooks. Outside the scene it waits for
    // `Adopt` to create it.
    if (_destroyed) {
        attached.EndLifetime();
    } else if (_inScene) {
        attached.Create();
        attached.SyncActivity();
    }
    return attached;
}

void Node::ReserveComponents(std::size_t count) {
    _components.reserve(_components.size() + count);
}

void Node::ReserveChildren(std::size_t count) {
    _children.reserve(_children.size() + count);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    // Counted even if the size stays the same, as the anchors also move the point that the
    // position is measured from.
    NotePlacementChanged();
    UpdateSize();
}

void Node::SetSizeDelta(Vec2 delta) {
    _sizeDelta = delta;
    UpdateSize();
}

void Node::SetWorldPosition(Vec2 position) {
    SetLocalPosition(_parent != nullptr ? _parent->ToLocal(position) : position);
}

Affine Node::WorldTransform() const {
    return _parent != nullptr ? _parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 Node::ToLocal(Vec2 world) const {
    const auto inverse = WorldTransform().Inverse();
    return inverse ? inverse->Apply(world) : Vec2{};
}

Vec2 Node::AnchorPoint() const {
    // The pivot picks the point between the anchors: with anchors 0.2 and 0.6 and a pivot of 0.5
    // that is 0.4 of the parent's rectangle.
    return _parent != nullptr ? _parent->LocalRect().At(_anchorMin + (_anchorMax - _anchorMin) * _pivot) : Vec2{};
}

Vec2 Node::AnchoredSpan() const {
    return _parent != nullptr ? _parent->_size * (_anchorMax - _anchorMin) : Vec2{};
}

void Node::UpdateSize() {
    // In a parent 200 wide, anchors 0.25 and 0.75 span 100, and a delta of -20 leaves 80. Where
    // both anchors are equal, the delta alone is the size.
    const Vec2 size = AnchoredSpan() + _sizeDelta;
    // Children take from their parent only its size, so an unchanged one ends the walk here.
    if (std::exchange(_size, size) == size) {
        return;
    }
    NotePlacementChanged();
    // Children are resized first, so `OnResized` finds them at their new sizes.
    std::ranges::for_each(Children(), &Node::UpdateSize);
    Notify(&Component::OnResized);
    NotifyParent();
}

void Node::UpdateActivity() {
    // Sets flags only; callers follow with `SyncActivity` where components must hear of it. The
    // parent's flags must already be right, hence the walk from the top down.
    const bool wasOutside = !_inScene && !_activeInScene;
    _inScene = !_destroyed && _parent != nullptr && _parent->_inScene;
    _activeInScene = _inScene && _active && _parent->_activeInScene;
    // Below a node that was outside the scene and still is, every node is outside too: a tree that is being built
    // is not walked again for each node that it adopts.
    if (wasOutside && !_inScene) {
        return;
    }
    for (const auto& child : _children) {
        child->UpdateActivity();
    }
}

void Node::Notify(void (Component::*hook)()) {
    // By index, since a hook may add a component.
    for (std::size_t i = 0; i < _components.size() && !_destroyed; ++i) {
        if (Component& component = *_components[i]; component._created) {
            LogFailure([&] { (component.*hook)(); });
        }
    }
}

void Node::NotifyParent() const {
    if (_parent != nullptr) {
        _parent->Notify(&Component::OnChildrenChanged);
    }
}

void Node::NoteSubtreeChanged() {
    NotePlacementChanged();
    for (Node* node = this; node != nullptr; node = node->_parent) {
        ++node->_subtreeRevision;
    }
}

void Node::CollectComponents(std::vector<Component*>& components) const {
    for (const auto& child : _children) {
        child->CollectComponents(components);
    }
    for (const auto& component : _components) {
        components.push_back(component.get());
    }
}

void Node::CollectNodes(std::vector<Node*>& nodes) {
    nodes.push_back(this);
    for (const auto& child : _children) {
        child->CollectNodes(nodes);
    }
}

std::unique_ptr<Node> Node::Detach() {
    // The place is looked up and the change counted while the parent link still stands, since both
    // need it. The caller receives the only ownership of the subtree.
    const auto place = _parent->_children.begin() + SiblingIndex();
    auto self = std::move(*place);
    _parent->_children.erase(place);
    _parent->NoteSubtreeChanged();
    _parent = nullptr;
    // Outside the scene until a node adopts it again.
    UpdateActivity();
    return self;
}

}  // namespace hollyfen

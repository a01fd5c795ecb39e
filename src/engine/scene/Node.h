#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/async/Weak.h"
#include "core/math/Affine.h"
#include "engine/scene/Layer.h"

namespace hollyfen {

class Component;
class IDragHandler;
class IPointerHandler;
struct TemplateOrigin;

/// Whether a component class takes the pointer, so that its node catches hits. Where the class derives from neither,
/// they need not be complete.
template <class T>
constexpr bool HandlesPointer = std::is_base_of_v<IPointerHandler, T> || std::is_base_of_v<IDragHandler, T>;

/// A named rectangle in the scene's tree, which carries components. Lengths are design units and y points up.
///
/// The two anchors are fractions of the parent's rectangle. The node's size is the space between them plus its size
/// delta, and its position is that of its pivot, measured from the anchors.
class Node final : public Owner {
public:
    /// A node outside the scene; its components come to life when a node of the scene adopts it.
    explicit Node(std::string name);
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down to here, joined by slashes.
    std::string Path() const;

    // The tree. Later children are drawn over earlier ones.

    Node* Parent() const { return _parent; }
    /// A copy, so that the children may be moved or destroyed while it is walked.
    std::vector<Node*> Children() const;
    std::span<const std::unique_ptr<Node>> ChildrenInPlace() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    /// The first node of that name below this one, active or not.
    Node* Find(std::string_view name) const;
    /// Whether this is the given node or lies below it.
    bool IsWithin(const Node& ancestor) const;

    Node& AddChild(std::string name);
    Node& Adopt(std::unique_ptr<Node> child);
    /// Makes this the last child of another node, with its local values unchanged.
    void SetParent(Node& parent);
    void SetParentKeepingWorldPosition(Node& parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();

    /// Ends the life of the subtree at once. Its memory is freed at the end of the frame.
    void Destroy();
    void DestroyChildren() const;

    bool IsActive() const { return _active; }
    /// Active, as are all the nodes above it.
    bool IsActiveInScene() const { return _activeInScene; }
    void SetActive(bool active);
    /// Counts the changes at this node and below it that can change what the subtree holds: a node switched on or
    /// off, one come, gone or moved among its siblings, or a component added. A check that depends on these alone
    /// holds while the count stays the same.
    std::uint64_t SubtreeRevision() const { return _subtreeRevision; }
    /// Counts, on this thread, the changes to any node that can change where nodes lie on the screen, how they are
    /// drawn or whether they catch hits: all that `SubtreeRevision` counts, and a node moved, turned, scaled, resized,
    /// faded, clipped, sorted, or made to catch hits or let them through. What is worked out from the scene's nodes
    /// alone holds while it stays the same.
    static std::uint64_t PlacementRevision() { return placementRevision; }

    // Components, by class, base class or interface.

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), HandlesPointer<T>);
        return added;
    }
    Component& Attach(std::unique_ptr<Component> component);
    /// For a caller that knows whether the component's class handles the pointer.
    Component& Attach(std::unique_ptr<Component> component, bool catchesHits);
    /// Makes room for so many more components.
    void ReserveComponents(std::size_t count);
    /// Makes room for so many more children.
    void ReserveChildren(std::size_t count);
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;

    /// Like `GetComponent`, but a missing one raises an error.
    template <class T>
    T& Require() const {
        return *Weak<T>(GetComponent<T>());
    }

    /// On this node, or else on the nearest one above it.
    template <class T>
    T* GetComponentInParents() const {
        T* found = GetComponent<T>();
        return found != nullptr || _parent == nullptr ? found : _parent->GetComponentInParents<T>();
    }

    /// On this node and below it, in draw order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    /// The first that `GetComponentsInChildren` would give.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        for (const auto& child : _children) {
            if (includeInactive || child->_active) {
                if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    // The rectangle.

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) {
        _pivot = pivot;
        NotePlacementChanged();
    }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const { return _size; }
    /// These keep the anchors.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchoredSpan()); }
    void SetWidth(float width) { SetSize({width, _size.y}); }
    void SetHeight(float height) { SetSize({_size.x, height}); }
    /// In the node's own space, whose origin is the pivot.
    Rect LocalRect() const { return {-(_size * _pivot), _size - _size * _pivot}; }
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

    // The transform.

    /// Measured from the anchors.
    Vec2 Position() const { return _position; }
    void SetPosition(Vec2 position) {
        _position = position;
        NotePlacementChanged();
    }
    /// Measured from the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + _position; }
    void SetLocalPosition(Vec2 position) { SetPosition(position - AnchorPoint()); }
    /// Measured from the centre of the screen.
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 position);
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale) {
        _scale = scale;
        NotePlacementChanged();
    }
    void SetScale(float scale) { SetScale(Vec2::All(scale)); }
    /// Degrees, counter-clockwise.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees) {
        _rotation = degrees;
        NotePlacementChanged();
    }

    Affine LocalTransform() const { return Affine::From(LocalPosition(), _rotation, _scale); }
    Affine WorldTransform() const;
    Vec2 ToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
    /// The pivot itself when a scale of zero leaves no answer.
    Vec2 ToLocal(Vec2 world) const;

    // How the subtree is drawn and hit.

    /// Fades the node together with all below it.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) {
        _alpha = alpha;
        NotePlacementChanged();
    }
    /// Whether the subtree is drawn and hit only inside this rectangle.
    bool Clips() const { return _clips; }
    void SetClips(bool clips) {
        _clips = clips;
        NotePlacementChanged();
    }
    /// Whether nothing below it shows outside its own rectangle, as with a row of a list: wherever the clip hides
    /// that rectangle, the whole subtree is left out of the placements, so that the rows out of sight cost a frame
    /// nothing.
    bool KeepsWithin() const { return _keepsWithin; }
    void SetKeepsWithin(bool keeps) {
        _keepsWithin = keeps;
        NotePlacementChanged();
    }
    /// Lifts the subtree out of sibling order, in front of everything with a lower number. The scene itself is 0.
    std::optional<int> SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(std::optional<int> order) {
        _sortingOrder = order;
        NotePlacementChanged();
    }
    /// Whether this rectangle stops the pointer. A node does once it has a pointer or drag handler.
    bool CatchesHits() const { return _catchesHits; }
    void SetCatchesHits(bool catches) {
        _catchesHits = catches;
        NotePlacementChanged();
    }
    /// When false the pointer passes through the whole subtree.
    bool IsInteractive() const { return _interactive; }
    void SetInteractive(bool interactive) {
        _interactive = interactive;
        NotePlacementChanged();
    }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }

    /// Where in a template this node came from, if it did.
    const TemplateOrigin* Origin() const { return _origin.get(); }
    void SetOrigin(std::shared_ptr<const TemplateOrigin> origin) { _origin = std::move(origin); }

private:
    friend class Component;
    friend class Stage;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
        for (const auto& child : _children) {
            if (includeInactive || child->_active) {
                child->CollectInChildren(found, includeInactive);
            }
        }
    }
    Vec2 AnchorPoint() const;
    Vec2 AnchoredSpan() const;
    void UpdateSize();
    void UpdateActivity();
    void Notify(void (Component::*hook)());
    void NotifyParent() const;
    /// Counts a change of the subtree here and at every node above.
    void NoteSubtreeChanged();
    static void NotePlacementChanged() { ++placementRevision; }
    /// Children before their parents.
    void CollectComponents(std::vector<Component*>& components) const;
    void CollectNodes(std::vector<Node*>& nodes);
    std::unique_ptr<Node> Detach();

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<const TemplateOrigin> _origin;

    Vec2 _anchorMin{0.5F, 0.5F};
    Vec2 _anchorMax{0.5F, 0.5F};
    Vec2 _pivot{0.5F, 0.5F};
    Vec2 _position;
    Vec2 _sizeDelta;
    Vec2 _size;
    Vec2 _scale{1.0F, 1.0F};
    float _rotation = 0.0F;

    float _alpha = 1.0F;
    std::optional<int> _sortingOrder;
    Layer _layer = Layer::UI;
    bool _clips = false;
    bool _keepsWithin = false;
    bool _catchesHits = false;
    bool _interactive = true;

    std::uint64_t _subtreeRevision = 0;
    /// Each thread counts its own: a worker builds nodes outside the scene, which count on the main thread once
    /// adopted.
    static constinit inline thread_local std::uint64_t placementRevision = 0;
    bool _active = true;
    bool _inScene = false;
    bool _activeInScene = false;
    bool _destroyed = false;
};

}  // namespace hollyfen

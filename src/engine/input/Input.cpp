/*
 * Follows one pointer and the held keys, and sends what they do to handlers on the nodes of the
 * scene. A position is tested against the stage's placements, filters thin out the hits, and the
 * front one is climbed from until a node has a fitting handler. A press remembers that node and
 * where a drag may begin; later moves turn it into a drag, and the release into a click. The nodes
 * are held weakly, because any handler may destroy them between two events.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "core/Log.h"
#include "engine/input/HitFilter.h"
#include "engine/scene/Placement.h"

namespace hollyfen {
namespace {

/// How far a press may wander and still be a click.
constexpr float DragThreshold = 20.0F;

template <class Handler>
std::vector<Handler*> HandlersOn(const Node& node) {
    // Gathered before any is called, so a hook that adds or removes components does not disturb
    // the loop over them.
    std::vector<Handler*> handlers;
    for (const auto& component : node.Components()) {
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler != nullptr && component->IsEnabled()) {
            handlers.push_back(handler);
        }
    }
    return handlers;
}

template <class Handler>
Node* NearestWith(Node* node) {
    while (node != nullptr && HandlersOn<Handler>(*node).empty()) {
        node = node->Parent();
    }
    return node;
}

template <class Handler, class Parameter, class Argument>
void Send(const Weak<Node>& node, void (Handler::*hook)(Parameter), const Argument& argument) {
    if (node) {
        for (Handler* handler : HandlersOn<Handler>(*node)) {
            // An earlier handler may have destroyed the node.
            if (dynamic_cast<const Component&>(*handler).IsAlive()) {
                LogFailure([&] { (handler->*hook)(argument); });
            }
        }
    }
}

/// Of a placement that catches hits.
bool IsHit(const Placement& placement, Vec2 position) {
    if (placement.clip && !placement.clip->Contains(position)) {
        return false;
    }
    // A transform without an inverse, such as a scale of 0, leaves nothing to hit.
    const auto toLocal = placement.world.Inverse();
    const Rect rect = placement.node->LocalRect();
    return toLocal && !rect.IsEmpty() && rect.Contains(toLocal->Apply(position));
}

}  // namespace

void Input::MovePointer(Vec2 position) {
    _event.delta = position - _event.position;
    _event.position = position;
    Hover(PointerTargetAt(position));
    // Measured from the press, not from the last move, so slow drags count. From (0, 0) to (12,
    // 16) is exactly 20 and still a click.
    if (_dragOrigin && Distance(position, _event.pressPosition) > DragThreshold) {
        TryBeginDrag();
    }
    Send(_dragged, &IDragHandler::OnDrag, _event);
}

void Input::PressPointer(Vec2 position) {
    // A second press without a release between them first ends the earlier press and drag.
    CancelPointer();
    _event = {position, {}, position};
    _down = true;
    // Comes before the hit test, so that what listeners change in the scene, such as closing a
    // menu, already counts for this press.
    LogFailure([&] { onPointerPressed.Raise(position); });
    Node* hit = FrontHit(position);
    _dragOrigin = hit;
    _pressed = NearestWith<IPointerHandler>(hit);
    // A finger arrives without moving there first, so the enter event has to be sent here, ahead
    // of the press.
    Hover(_pressed.Get());
    Send(_pressed, &IPointerHandler::OnPointerDown, _event);
}

void Input::ReleasePointer(Vec2 position) {
    if (position != _event.position) {
        MovePointer(position);
    }
    // Decided before `EndPress` clears the pressed node. If another node has taken the drag, that
    // is null already and no click follows; a node that took the drag from its own press can still
    // be clicked.
    const Weak<Node> clicked = _pressed.Get() == PointerTargetAt(position) ? _pressed : nullptr;
    EndPress();
    // The handler of `OnPointerUp` may have destroyed or hidden the node just now.
    if (clicked && clicked->IsActiveInScene()) {
        Send(clicked, &IPointerHandler::OnPointerClick, _event);
    }
    Send(std::exchange(_dragged, nullptr), &IDragHandler::OnEndDrag, _event);
}

void Input::TurnWheel(float notches) {
    Send(NearestWith<IDragHandler>(FrontHit(_event.position)), &IDragHandler::OnWheel, notches);
}

void Input::CancelPointer() {
    EndPress();
    Send(std::exchange(_dragged, nullptr), &IDragHandler::OnEndDrag, _event);
}

void Input::PressKey(const std::string& key) {
    // Set before the event is raised, so that listeners find the key held. A repeat leaves the set
    // as it is but raises the event again.
    _heldKeys.insert(key);
    LogFailure([&] { onKeyPressed.Raise(key); });
}

void Input::ReleaseKey(const std::string& key) {
    _heldKeys.erase(key);
    LogFailure([&] { onKeyReleased.Raise(key); });
}

void Input::EnterText(const std::string& text) {
    LogFailure([&] { onTextEntered.Raise(text); });
}

std::vector<Node*> Input::HitTest(Vec2 position) const {
    const Targets& targets = CurrentTargets();
    std::vector<Node*> hits;
    for (const Placement* placement : targets.catchers) {
        if (IsHit(*placement, position)) {
            hits.push_back(placement->node);
        }
    }
    std::vector<const HitFilter*> filters;
    for (const HitFilter* filter : targets.filters) {
        // Asked at each test, because the kept list has disabled filters too and enabling one need
        // not renew the placements.
        if (filter->IsEnabled()) {
            filters.push_back(filter);
        }
    }
    // Stable, so filters of equal priority keep their order from front to back.
    std::ranges::stable_sort(filters, std::greater(), &HitFilter::Priority);
    for (const HitFilter* filter : filters) {
        filter->Filter(hits);
    }
    return hits;
}

const Input::Targets& Input::CurrentTargets() const {
    // A tap in the frame after a drawing, where nothing has changed since, takes the placements that it collected.
    PlacementCache& cache = _stage.Placements();
    // Comes before the serial is compared, since it may collect anew. The kept pointers lead into
    // these placements and are good only while the serial stays the same.
    const std::vector<Placement>& placements = cache.Current(_stage.Root());
    if (_targets.serial == cache.Serial()) {
        return _targets;
    }
    _targets.serial = cache.Serial();
    _targets.catchers.clear();
    _targets.filters.clear();
    // Placements are in drawing order, back to front, so the reverse puts the front first.
    for (const Placement& placement : placements | std::views::reverse) {
        if (placement.node->CatchesHits() && placement.interactive) {
            _targets.catchers.push_back(&placement);
        }
        for (const auto& component : placement.node->Components()) {
            // Graphics are passed over without the slower cast, so a filter that is also a graphic
            // would not be found.
            auto* filter = component->AsGraphic() == nullptr ? dynamic_cast<HitFilter*>(component.get()) : nullptr;
            if (filter != nullptr) {
                _targets.filters.push_back(filter);
            }
        }
    }
    return _targets;
}

Node* Input::PointerTargetAt(Vec2 position) const {
    return NearestWith<IPointerHandler>(FrontHit(position));
}

Node* Input::FrontHit(Vec2 position) const {
    const auto hits = HitTest(position);
    return hits.empty() ? nullptr : hits.front();
}

void Input::Hover(Node* target) {
    if (target != _hovered.Get()) {
        // The new node is stored before the old one hears of its exit. The enter event goes
        // through the weak pointer, not `target`, in case that handler destroyed the node.
        Send(std::exchange(_hovered, target), &IPointerHandler::OnPointerExit, _event);
        Send(_hovered, &IPointerHandler::OnPointerEnter, _event);
    }
}

void Input::TryBeginDrag() {
    const auto wantsDrag = [this](const IDragHandler* handler) { return handler->WantsDrag(_event); };
    // Taking the origin allows one attempt for each press, even if nothing wants the drag.
    Node* node = std::exchange(_dragOrigin, nullptr).Get();
    while (node != nullptr && std::ranges::none_of(HandlersOn<IDragHandler>(*node), wantsDrag)) {
        node = node->Parent();
    }
    _dragged = node;
    // A button in a scrolling list gives up its press when the list takes the drag, so releasing
    // over it does not click.
    if (_dragged && _dragged != _pressed) {
        Send(std::exchange(_pressed, nullptr), &IPointerHandler::OnPointerUp, _event);
    }
    Send(_dragged, &IDragHandler::OnBeginDrag, _event);
}

// Leaves `_dragged` alone; both callers end the drag afterwards, so handlers hear the pointer go
// up before the drag ends.
void Input::EndPress() {
    _down = false;
    _dragOrigin = nullptr;
    Send(std::exchange(_pressed, nullptr), &IPointerHandler::OnPointerUp, _event);
}

}  // namespace hollyfen

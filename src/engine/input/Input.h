#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Ambient.h"
#include "core/async/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Stage.h"

namespace hollyfen {

class HitFilter;

/// Turns what the mouse, a finger and the keyboard do into events for components. Positions are in world space.
class Input {
public:
    explicit Input(Stage& stage) : _stage(stage) {}

    static Input& Current() { return Ambient<Input>::Get(); }

    void MovePointer(Vec2 position);
    void PressPointer(Vec2 position);
    void ReleasePointer(Vec2 position);
    void TurnWheel(float notches);
    /// Ends the press without a click, as when the window loses the focus.
    void CancelPointer();

    /// Keys go by their English names: "Space", "Return", "Backspace", "Escape", "Left", "A".
    void PressKey(const std::string& key);
    void ReleaseKey(const std::string& key);
    void EnterText(const std::string& text);

    bool IsPointerDown() const { return _down; }
    Vec2 PointerPosition() const { return _event.position; }
    bool IsKeyHeld(std::string_view key) const { return _heldKeys.contains(key); }

    /// The nodes that catch hits at a point, front to back, after the filters have had their say.
    std::vector<Node*> HitTest(Vec2 position) const;
    /// The node whose pointer handlers would hear a press at this point.
    Node* PointerTargetAt(Vec2 position) const;

    /// Raised for every press, whatever it hits, before any handler hears it.
    Event<Vec2> onPointerPressed;
    Event<std::string> onKeyPressed;
    Event<std::string> onKeyReleased;
    Event<std::string> onTextEntered;

private:
    /// What of the placements hit testing looks at, front to back: those that may catch a hit, and every filter on
    /// their nodes, enabled or not. They hold while the placements that they were taken from do.
    struct Targets {
        std::uint64_t serial = 0;
        std::vector<const Placement*> catchers;
        std::vector<HitFilter*> filters;
    };

    const Targets& CurrentTargets() const;
    Node* FrontHit(Vec2 position) const;
    void Hover(Node* target);
    void TryBeginDrag();
    void EndPress();

    Ambient<Input>::Scope _scope{*this};
    Stage& _stage;
    PointerEvent _event;
    Weak<Node> _hovered;
    Weak<Node> _pressed;
    Weak<Node> _dragOrigin;
    Weak<Node> _dragged;
    bool _down = false;
    std::set<std::string, std::less<>> _heldKeys;
    mutable Targets _targets;
};

}  // namespace hollyfen

#pragma once

#include "core/math/Vec2.h"

namespace hollyfen {

/// Where the pointer is, in world space.
struct PointerEvent {
    Vec2 position;
    /// The way since the last event.
    Vec2 delta;
    Vec2 pressPosition;
};

/// A component that hears the pointer on its node, and on nodes below that have no handler of their own. Every enabled
/// handler on the node is called.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every press, wherever it ends, and also when a drag takes the press over.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// A component that takes the drags that begin on its node or below it, unless a nearer handler wants them.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// Asked once, when the pointer has moved far enough to tell the direction.
    virtual bool WantsDrag(const PointerEvent& /*event*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// Notches of the mouse wheel; up is positive.
    virtual void OnWheel(float /*notches*/) {}
};

}  // namespace hollyfen

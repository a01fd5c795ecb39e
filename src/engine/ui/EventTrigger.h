#pragma once

#include <array>
#include <cstddef>

#include "core/async/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace hollyfen {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag
};

/// Turns what the pointer does on a node into events, for code and templates that need no handler class of their own.
/// It takes drags only while somebody listens for them.
class EventTrigger final : public Component, public IPointerHandler, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    Event<>& On(EventTriggerType type) { return _events.at(static_cast<std::size_t>(type)); }

    /// The event that is being raised.
    const PointerEvent& Pointer() const { return _pointer; }

private:
    using enum EventTriggerType;

    void OnPointerEnter(const PointerEvent& event) override { Raise(PointerEnter, event); }
    void OnPointerExit(const PointerEvent& event) override { Raise(PointerExit, event); }
    void OnPointerDown(const PointerEvent& event) override { Raise(PointerDown, event); }
    void OnPointerUp(const PointerEvent& event) override { Raise(PointerUp, event); }
    void OnPointerClick(const PointerEvent& event) override { Raise(PointerClick, event); }
    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override { Raise(BeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Raise(Drag, event); }
    void OnEndDrag(const PointerEvent& event) override { Raise(EndDrag, event); }

    void Raise(EventTriggerType type, const PointerEvent& event);

    std::array<Event<>, static_cast<std::size_t>(EndDrag) + 1> _events;
    PointerEvent _pointer;
};

}  // namespace hollyfen

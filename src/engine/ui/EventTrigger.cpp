/*
 * Keeps one event per trigger type in an array indexed by the enum; `Raise` stores the pointer
 * event before it notifies, so listeners can read it through `Pointer()`.
 */
#include "engine/ui/EventTrigger.h"

#include <algorithm>
#include <span>

namespace hollyfen {

HOLLYFEN_COMPONENT(EventTrigger);

void EventTrigger::Describe(Fields& fields) {
    fields("onPointerEnter", On(PointerEnter));
    fields("onPointerExit", On(PointerExit));
    fields("onPointerDown", On(PointerDown));
    fields("onPointerUp", On(PointerUp));
    fields("onPointerClick", On(PointerClick));
    fields("onBeginDrag", On(BeginDrag));
    fields("onDrag", On(Drag));
    fields("onEndDrag", On(EndDrag));
}

bool EventTrigger::WantsDrag(const PointerEvent& /*event*/) const {
    // Needs the drag types to stay last in the enum: from BeginDrag, index 5 of 8, the span covers
    // exactly the three.
    const auto dragEvents = std::span(_events).subspan(static_cast<std::size_t>(BeginDrag));
    return !std::ranges::all_of(dragEvents, &Event<>::IsEmpty);
}

void EventTrigger::Raise(EventTriggerType type, const PointerEvent& event) {
    _pointer = event;
    On(type).Raise();
}

}  // namespace hollyfen

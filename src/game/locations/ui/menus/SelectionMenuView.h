#pragma once

#include "core/async/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Button;
class ScrollView;

/// Has the horizontal `ScrollView` on the same node come to rest with one of its items in the middle.
class SelectionMenuView final : public Component, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    /// The index is kept within the items.
    void ScrollTo(int index);

    /// The item nearest to the middle, during a drag and on every snap.
    Event<int> onIndexUpdated;

private:
    void OnStarted() override;
    void OnUpdate() override;
    void OnBeginDrag(const PointerEvent& /*event*/) override { _isDragging = true; }

    int ClosestItem() const;
    void UpdateArrows() const;
    ScrollView& Scroll() const;

    Ref<Button> leftArrow;
    Ref<Button> rightArrow;
    Seconds duration = 0.3s;
    /// Items to a press of an arrow.
    int step = 1;
    /// Below this speed a fling snaps.
    float minVelocity = 0.0F;

    int _index = 0;
    /// From the start of a drag to its snap.
    bool _isDragging = false;
};

}  // namespace hollyfen

/*
 * Snaps a horizontal scroll view to one of its items, either by arrow or after a drag. Arrow
 * presses and finished drags both end in ScrollTo, which settles the index, the arrows, the scroll
 * and the event together. While a drag lasts, OnUpdate raises the nearest item every frame without
 * changing _index.
 */
#include "game/locations/ui/menus/SelectionMenuView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(SelectionMenuView);

void SelectionMenuView::Describe(Fields& fields) {
    fields("leftArrow", leftArrow);
    fields("rightArrow", rightArrow);
    fields("duration", duration);
    fields("step", step);
    fields("minVelocity", minVelocity);
}

void SelectionMenuView::ScrollTo(int index) {
    const Node& content = Scroll().Content();
    // Cleared ahead of the empty check, so that a drag over an empty list ends too.
    _isDragging = false;
    if (content.ChildCount() == 0) {
        return;
    }
    // With 5 items and a step of 2, the right arrow at index 3 asks for 5 and gets 4.
    _index = std::clamp(index, 0, content.ChildCount() - 1);
    UpdateArrows();
    Scroll().ScrollTo(content.Child(_index), duration);
    onIndexUpdated.Raise(_index);
}

void SelectionMenuView::OnStarted() {
    leftArrow->onClick.Add(*this, [this] { ScrollTo(_index - step); });
    rightArrow->onClick.Add(*this, [this] { ScrollTo(_index + step); });
    UpdateArrows();
}

void SelectionMenuView::OnUpdate() {
    if (!_isDragging) {
        return;
    }
    // The comparison includes equality, so a minVelocity of 0 still snaps once the content stands
    // still.
    if (!Scroll().IsDragging() && std::abs(Scroll().Velocity()) <= minVelocity) {
        ScrollTo(ClosestItem());
    } else {
        onIndexUpdated.Raise(ClosestItem());
    }
}

int SelectionMenuView::ClosestItem() const {
    const float middle = GetNode().WorldRect().Center().x;
    const std::vector<Node*> items = Scroll().Content().Children();
    const auto distance = [middle](const Node* item) { return std::abs(item->WorldPosition().x - middle); };
    // On a tie the earlier item wins. Without items, min_element returns the end, which makes the
    // result 0.
    return static_cast<int>(std::ranges::min_element(items, {}, distance) - items.begin());
}

void SelectionMenuView::UpdateArrows() const {
    leftArrow->SetActive(_index > 0);
    // With no items this compares 0 with -1, so both arrows are hidden.
    rightArrow->SetActive(_index < Scroll().Content().ChildCount() - 1);
}

ScrollView& SelectionMenuView::Scroll() const {
    return GetNode().Require<ScrollView>();
}

}  // namespace hollyfen

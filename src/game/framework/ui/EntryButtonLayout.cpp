/*
 * Lays out the children that show a button in a grid of equal cells. Arrange sizes and places the
 * live slots and remembers them in _placed. OnLateUpdate gathers the slots again when the
 * subtree's revision has moved, and requests a layout only if their members or order differ from
 * _placed.
 */
#include "game/framework/ui/EntryButtonLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/Button.h"

namespace hollyfen {
namespace {

// An inactive node hides its whole branch, so the search stops there.
bool ShowsAButton(const Node& node) {
    if (!node.IsActive()) {
        return false;
    }
    if (node.GetComponent<Button>() != nullptr) {
        return true;
    }
    return std::ranges::any_of(node.ChildrenInPlace(), [](const auto& child) { return ShowsAButton(*child); });
}

}  // namespace

HOLLYFEN_COMPONENT(EntryButtonLayout);

void EntryButtonLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize);
    fields("from", from);
}

LayoutGroup::SizeInput EntryButtonLayout::Measure(int axis) const {
    const float length = GetNode().Size()[axis];
    return {length, length};
}

int EntryButtonLayout::RowsPerColumn() const {
    // A height of 600 with cells of 170 gives 3 rows. The minimum of 1 keeps Arrange from dividing
    // by zero when not even one cell fits.
    return std::max(1, static_cast<int>(std::floor(InnerSize().y / cellSize.y)));
}

std::vector<Node*> EntryButtonLayout::LiveSlots() const {
    std::vector<Node*> slots = LaidOutChildren();
    std::erase_if(slots, [](const Node* slot) { return !ShowsAButton(*slot); });
    return slots;
}

void EntryButtonLayout::Arrange() {
    const bool fromRight = from == Corner::TopRight || from == Corner::BottomRight;
    const bool fromTop = from == Corner::TopRight || from == Corner::TopLeft;
    const int rows = RowsPerColumn();
    const Vec2 inner = InnerSize();
    const std::vector<Node*> slots = LiveSlots();
    _placed.assign(slots.begin(), slots.end());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // With 3 rows, slot 4 lands in column 1, row 1.
        const auto column = static_cast<float>(static_cast<int>(i) / rows);
        const auto row = static_cast<float>(static_cast<int>(i) % rows);
        slots[i]->SetSize(cellSize);
        // From the right or the bottom, one cell more is taken off to reach the cell's near edge:
        // in a width of 400, column 0 starts at 230 and column 1 at 60.
        const Vec2 offset{fromRight ? inner.x - (column + 1.0F) * cellSize.x : column * cellSize.x,
                          fromTop ? row * cellSize.y : inner.y - (row + 1.0F) * cellSize.y};
        Place(*slots[i], StartOffset(inner) + offset);
    }
}

void EntryButtonLayout::OnLateUpdate() {
    const std::uint64_t revision = GetNode().SubtreeRevision();
    // Empty at first, so the first update always looks.
    if (std::exchange(_lookedAt, revision) == revision) {
        return;
    }
    const std::vector<Node*> slots = LiveSlots();
    if (!std::ranges::equal(slots, _placed)) {
        RequestLayout();
    }
}

}  // namespace hollyfen

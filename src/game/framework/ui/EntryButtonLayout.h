#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/ui/layout/LayoutGroup.h"

namespace hollyfen {

/// Places a screen's entry buttons in cells, column by column from a corner: down (or up) the first column, and on
/// into the next one beside it once that is full. Each child is the slot of one way in, and takes a cell only while a
/// button in it shows, so that whatever runs at once, no two overlap and none waits behind a gap.
class EntryButtonLayout final : public LayoutGroup {
public:
    enum class Corner { TopRight, TopLeft, BottomRight, BottomLeft };

    void Describe(Fields& fields) override;

    SizeInput Measure(int axis) const override;

    /// How many cells a column holds at the node's present size.
    int RowsPerColumn() const;

private:
    void Arrange() override;
    /// A slot's button may be switched on or off deep inside it, which tells its parent only. The slots are looked
    /// through again only when something below the layout has changed.
    void OnLateUpdate() override;

    std::vector<Node*> LiveSlots() const;

    Vec2 cellSize{170.0F, 170.0F};
    Corner from = Corner::TopRight;
    std::vector<const Node*> _placed;
    std::optional<std::uint64_t> _lookedAt;
};

}  // namespace hollyfen

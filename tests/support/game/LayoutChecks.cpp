/*
 * Finds where visible nodes, their text and their drawn shapes lie on the screen, and compares
 * such rectangles with a little slack. The measuring functions take a query, and where a label or
 * a drawing is missing they add a test failure and fall back to the node's own rectangle, so that
 * the test can go on. The comparisons return a result whose message carries the coordinates, and
 * leave it to the caller to assert it.
 */
#include "support/game/LayoutChecks.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/draw/DrawList.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "play/Screen.h"

namespace hollyfen {
namespace {

std::string Describe(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// Half a design unit of slack, for rounding.
constexpr float Slack = 0.5F;

}  // namespace

// Only the centre of the label's own rectangle counts, not its size: a label 100 wide whose text
// prefers 140 gives a text 20 beyond each side, before the world transform.
Rect TextRect(const Node& label) {
    return label.WorldTransform().Bounds(
        Rect::Around(label.LocalRect().Center(), label.Require<Label>().PreferredSize()));
}

Rect VisibleRect(std::string_view query) {
    return Screen::RequireVisible(query).WorldRect();
}

Rect VisibleTextRect(std::string_view query) {
    const Node& node = Screen::RequireVisible(query);
    const Label* label = node.GetComponentInChildren<Label>();
    if (label == nullptr) {
        ADD_FAILURE() << query << " has no label";
        return node.WorldRect();
    }
    return TextRect(label->GetNode());
}

Rect DrawnRect(std::string_view query) {
    const Node& node = Screen::RequireVisible(query);
    const auto* graphic = node.GetComponent<Graphic>();
    if (graphic == nullptr) {
        ADD_FAILURE() << query << " draws nothing of its own";
        return node.WorldRect();
    }
    // A view far beyond the screen, so that nothing is dropped before it is measured.
    constexpr float Far = 100000.0F;
    DrawList list;
    list.Reset({Vec2::All(-Far), Vec2::All(Far)});
    graphic->Draw(list, {node.WorldTransform(), node.LocalRect(), Color::White()});
    if (list.Vertices().empty()) {
        ADD_FAILURE() << query << " drew nothing";
        return node.WorldRect();
    }
    // Starts inside out, so that the first vertex sets both corners: a single one at (3, 4) gives
    // (3, 4)-(3, 4). The return above keeps this inverted start from reaching a caller when there
    // are no vertices.
    Rect drawn{Vec2::All(Far), Vec2::All(-Far)};
    for (const DrawList::Vertex& vertex : list.Vertices()) {
        drawn.min = {std::min(drawn.min.x, vertex.position.x), std::min(drawn.min.y, vertex.position.y)};
        drawn.max = {std::max(drawn.max.x, vertex.position.x), std::max(drawn.max.y, vertex.position.y)};
    }
    return drawn;
}

testing::AssertionResult IsInside(const Rect& inner, const Rect& outer) {
    if (inner.IsEmpty()) {
        return testing::AssertionFailure() << "it is empty: " << Describe(inner);
    }
    // Each side has its own slack: within an outer span of 0 to 100, an inner one of -0.5 to 100.5
    // passes and one from -1 fails.
    if (inner.min.x + Slack >= outer.min.x && inner.min.y + Slack >= outer.min.y &&
        inner.max.x <= outer.max.x + Slack && inner.max.y <= outer.max.y + Slack) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << Describe(inner) << " is not within " << Describe(outer);
}

testing::AssertionResult IsApart(const Rect& first, const Rect& second) {
    const Rect common = first.Intersection(second);
    // Both sides of the common part must exceed the slack to count as an overlap, so buttons that
    // share an edge are apart: 0.4 by 50 passes, 1 by 50 fails.
    if (common.Width() <= Slack || common.Height() <= Slack) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << Describe(first) << " overlaps " << Describe(second);
}

Rect ScreenRect() {
    return Stage::Current().Root().WorldRect();
}

}  // namespace hollyfen

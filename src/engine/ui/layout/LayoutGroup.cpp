/*
 * Reads paddings, rebuilds layouts and gives derived groups the means to find, align and place
 * their children. Rebuild first takes the measured size along the fitted axes and only then
 * arranges, since offsets are worked out from the node's size. Width comes before height because a
 * measured height may depend on it.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/Errors.h"
#include "core/math/NumberList.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(LayoutIgnored);

Padding Padding::Parse(std::string_view text) {
    const auto n = ParseNumberList(text);
    if (n.empty() || 4 % n.size() != 0) {
        throw FormatError(fmt::format("'{}' is no padding", text));
    }
    // The check above leaves one, two or four numbers, and the modulo repeats them: "8 4" gives
    // left 8, top 4, right 8 and bottom 4.
    return {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
}

void RebuildLayout(Node& node) {
    // Sizes travel up from the content first; then the groups that were stretched on the way down place theirs again.
    const auto controllers = node.GetComponentsInChildren<LayoutController>();
    std::for_each(controllers.rbegin(), controllers.rend(), [](LayoutController* each) { each->Rebuild(); });
    std::ranges::for_each(controllers, &LayoutController::Rebuild);
}

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", padding);
    fields("align", align);
    fields("fit", fit);
}

void LayoutGroup::Rebuild() {
    if (!IsEnabled()) {
        return;
    }
    if (Fits(fit, 0)) {
        GetNode().SetWidth(Measure(0).preferred);
    }
    if (Fits(fit, 1)) {
        GetNode().SetHeight(Measure(1).preferred);
    }
    Arrange();
}

std::vector<Node*> LayoutGroup::LaidOutChildren() const {
    std::vector<Node*> children = GetNode().Children();
    std::erase_if(children,
                  [](const Node* child) { return !child->IsActive() || child->GetComponent<LayoutIgnored>(); });
    return children;
}

Vec2 LayoutGroup::StartOffset(Vec2 requiredSize) const {
    // Relies on Alignment listing three columns row by row: Right is 5, so column 2 and row 1,
    // which puts all of the free width and half of the free height before the content.
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    const Vec2 fraction = Vec2{static_cast<float>(column), static_cast<float>(row)} / 2.0F;
    return padding.Leading() + (InnerSize() - requiredSize) * fraction;
}

void LayoutGroup::Place(Node& child, Vec2 offset) const {
    const Rect group = GetNode().LocalRect();
    const Rect own = child.LocalRect();
    // Offsets run down while local y runs up, so y is subtracted from the top edge. Taking off the
    // child's own edges makes the result independent of where its origin lies within it.
    child.SetLocalPosition({group.min.x + offset.x - own.min.x, group.max.y - offset.y - own.max.y});
}

}  // namespace hollyfen

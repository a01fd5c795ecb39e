/*
 * Copies a node's placement into and out of two stored layouts, and switches between them as the
 * camera's aspect crosses 1. The node is written only when the orientation changes, so whatever
 * else moves it in between stays in force until the next turn.
 */
#include "game/framework/ui/screen/UILayoutKeeper.h"

#include <cmath>
#include <utility>

#include "engine/scene/Camera.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(UILayoutKeeper);

void LayoutDataKeeper::Describe(Fields& fields) {
    fields("anchorMin", anchorMin);
    fields("anchorMax", anchorMax);
    fields("anchoredPosition", anchoredPosition);
    fields("sizeDelta", sizeDelta);
    fields("pivot", pivot);
    fields("localScale", localScale);
    fields("localRotation", localRotation);
}

// The values go to the fields by position, so their order here must follow the order of
// declaration in the struct.
void LayoutDataKeeper::FromRectTransform(const Node& node) {
    *this = {node.AnchorMin(), node.AnchorMax(), node.Position(), node.SizeDelta(),
             node.Pivot(),     node.Scale(),     node.Rotation()};
}

void LayoutDataKeeper::ToRectTransform(Node& node) const {
    node.SetAnchors(anchorMin, anchorMax);
    node.SetPosition(anchoredPosition);
    node.SetSizeDelta(sizeDelta);
    node.SetPivot(pivot);
    node.SetScale(localScale);
    node.SetRotation(localRotation);
}

bool LayoutDataKeeper::Equals(const Node& node) const {
    constexpr float LengthTolerance = 1e-5F;
    constexpr float DegreesTolerance = 0.16F;
    const auto near = [](Vec2 a, Vec2 b) { return Distance(a, b) < LengthTolerance; };
    return near(anchorMin, node.AnchorMin()) && near(anchorMax, node.AnchorMax()) &&
           near(anchoredPosition, node.Position()) && near(sizeDelta, node.SizeDelta()) && near(pivot, node.Pivot()) &&
           near(localScale, node.Scale()) && std::abs(localRotation - node.Rotation()) < DegreesTolerance;
}

void UILayoutKeeper::Describe(Fields& fields) {
    fields("portrait", portrait);
    fields("landscape", landscape);
}

void UILayoutKeeper::OnUpdate() {
    const bool isPortrait = Camera::Aspect() < 1.0F;
    // The remembered orientation starts empty, which differs from both true and false, so the
    // first update applies a layout too. An aspect of exactly 1 counts as landscape.
    if (std::exchange(_wasPortrait, isPortrait) != isPortrait) {
        isPortrait ? LoadCurrentFromPortrait() : LoadCurrentFromLandscape();
    }
}

}  // namespace hollyfen

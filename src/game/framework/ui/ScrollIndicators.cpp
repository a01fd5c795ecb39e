/*
 * Two indicators that refresh every frame: one turns a scroll view's normalized position into a
 * graphic's alpha, the other writes the number of the nearest marker to a label.
 */
#include "game/framework/ui/ScrollIndicators.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace hollyfen {
namespace {

/// Fades a hint, such as an arrow that says "more below", by a curve over the scroll position.
class HideOnScroll final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("img", img);
        fields("scroll", scroll);
        fields("curve", curve);
    }

private:
    // Sets the whole colour, so any tint on the graphic gives way to white.
    void OnUpdate() override { img->SetColor(Color::White().WithAlpha(curve.Evaluate(scroll->NormalizedPosition()))); }

    Ref<Graphic> img;
    Ref<ScrollView> scroll;
    Curve curve;
};

}  // namespace

HOLLYFEN_COMPONENT(HideOnScroll);
HOLLYFEN_COMPONENT(TestNormalizedPosition);

void TestNormalizedPosition::Describe(Fields& fields) {
    fields("label", label);
    fields("count", markers);
}

void TestNormalizedPosition::OnUpdate() {
    // Without markers the search would yield the end, and the label would read 01.
    if (markers.empty()) {
        return;
    }
    const auto nearest = std::ranges::min_element(markers, {}, [here = GetNode().WorldPosition()](const auto& marker) {
        return Distance(marker->WorldPosition(), here);
    });
    // Numbers start at one: the marker at index 2 shows as 03.
    label->SetText(fmt::format("{:02}", nearest - markers.begin() + 1));
}

}  // namespace hollyfen

// Components that tell where a scrolled list stands. Only templates name them.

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
    void OnUpdate() override { img->SetColor(Color::White().WithAlpha(curve.Evaluate(scroll->NormalizedPosition()))); }

    Ref<Graphic> img;
    Ref<ScrollView> scroll;
    Curve curve;
};

/// Shows the number of the marker that is nearest to its node.
class TestNormalizedPosition final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("label", label);
        fields("count", markers);
    }

private:
    void OnUpdate() override {
        const auto nearest = std::ranges::min_element(
            markers, {},
            [here = GetNode().WorldPosition()](const auto& marker) { return Distance(marker->WorldPosition(), here); });
        label->SetText(fmt::format("{:02}", nearest - markers.begin() + 1));
    }

    Ref<Label> label;
    std::vector<Ref<Node>> markers;
};

}  // namespace

HOLLYFEN_COMPONENT(HideOnScroll);
HOLLYFEN_COMPONENT(TestNormalizedPosition);

}  // namespace hollyfen

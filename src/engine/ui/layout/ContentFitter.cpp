#include <algorithm>

#include "engine/ui/Label.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace hollyfen {
namespace {

/// Sizes its node to a label's text: a label in a layout group, or a bubble around its words. Layout groups have a
/// `fit` of their own.
class ContentFitter final : public LayoutController {
public:
    void Describe(Fields& fields) override {
        fields("label", label);
        fields("fit", fit);
        fields("padding", padding);
        fields("maxWidth", maxWidth);
    }

    void Rebuild() override {
        Node& node = GetNode();
        const Vec2 margins = padding.Total();
        if (Fits(fit, 0)) {
            const float wrapAt = maxWidth > 0.0F ? maxWidth - margins.x : 0.0F;
            node.SetWidth(label->PreferredSize(wrapAt).x + Slack + margins.x);
        }
        if (Fits(fit, 1)) {
            node.SetHeight(label->PreferredSize(std::max(0.0F, node.Size().x - margins.x)).y + Slack + margins.y);
        }
    }

private:
    /// Keeps rounding from wrapping or shrinking a text that has just been measured.
    static constexpr float Slack = 1.0F;

    void OnCreated() override {
        label->onTextChanged.Add(*this, &ContentFitter::RequestLayout);
        RequestLayout();
    }

    void OnResized() override { RequestLayout(); }

    Ref<Label> label;
    Fit fit = Fit::Both;
    Padding padding;
    /// 0 is no limit.
    float maxWidth = 0.0F;
};

}  // namespace

HOLLYFEN_COMPONENT(ContentFitter);

}  // namespace hollyfen

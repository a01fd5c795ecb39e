#include <utility>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/ui/PopScale.h"

namespace hollyfen {
namespace {

/// Shows the state of the button on its node: the face sinks under a press, springs back, and turns grey while the
/// button is not interactable. Only the face moves, so the button's own scale is free for other motion.
class ButtonFeedback final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("face", face);
        fields("greyWhenDisabled", greyWhenDisabled);
    }

private:
    static constexpr float PressedScale = 0.93F;
    static constexpr float HighlightedScale = 1.03F;
    static constexpr Color GreyOutline{0.3F, 0.3F, 0.32F};

    void OnCreated() override {
        auto& button = GetNode().Require<Button>();
        button.onStateChanged.Add(*this, &ButtonFeedback::Show);
        SetGrey(!button.IsInteractable());
    }

    void Show(ButtonState state) {
        SetGrey(state == ButtonState::Disabled);
        _motion.Kill();
        if (state == ButtonState::Pressed) {
            _motion = Tween::Scale(*face, PressedScale, 0.06s);
        } else {
            const float scale = state == ButtonState::Highlighted ? HighlightedScale : 1.0F;
            _motion = PopScale(*face, scale, 0.18s, PopCurve::Back());
        }
    }

    void SetGrey(bool isGrey) {
        if (!greyWhenDisabled || std::exchange(_isGrey, isGrey) == isGrey) {
            return;
        }
        for (Image* image : face->GetComponentsInChildren<Image>(true)) {
            image->SetGrey(isGrey);
        }
        for (const auto& [label, outline] : std::exchange(_outlines, {})) {
            if (label) {
                label->SetOutlineColor(outline);
            }
        }
        if (isGrey) {
            for (Label* label : face->GetComponentsInChildren<Label>(true)) {
                _outlines.emplace_back(label, label->OutlineColor());
                label->SetOutlineColor(GreyOutline);
            }
        }
    }

    Ref<Node> face;
    bool greyWhenDisabled = true;
    Tween _motion;
    bool _isGrey = false;
    /// What to put back when the button is interactable again.
    std::vector<std::pair<Weak<Label>, Color>> _outlines;
};

}  // namespace

HOLLYFEN_COMPONENT(ButtonFeedback);

}  // namespace hollyfen

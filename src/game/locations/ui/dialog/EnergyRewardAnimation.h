#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace hollyfen {

class Label;

/// The bolt on the bar of hearts. It swells when a dialog level pays, and lets the amount float away.
class EnergyRewardAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

    Tween Show(const std::string& value);

private:
    void OnCreated() override;
    void Reset() const;
    void ShowEffects(bool shown) const;

    Ref<Node> fx;
    Ref<Label> rewardValue;
    std::string rewardValueTextTemplate = "+{0}";
    float initialScale = 1.0F;
    Seconds initialScaleDuration = 0.3s;
    float startScale = 1.6F;
    Seconds startScaleDuration = 0.3s;
    float endScale = 1.35F;
    Seconds endScaleDuration = 0.25s;
    float initialTextScale = 0.0F;
    float endTextScale = 1.0F;
    Seconds endTextDuration = 0.25s;
    Seconds moveDuration = 1s;
    /// The height that the amount floats by, or to.
    float moveCoefficient = 60.0F;
    bool relativeMovement = true;
    float initialFade = 1.0F;
    float fade = 0.0F;
    Seconds fadeDuration = 1s;

    Vec2 _startRewardTextPosition;
};

}  // namespace hollyfen

#pragma once

#include <vector>

#include "core/async/Task.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hollyfen {

class Image;

/// The glass of one stage, on a node with an image: full once the stage is won.
class StageCupView final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetFilledCup() const { Show(filledCup, 1.0F); }
    void SetEmptyCup() const { Show(emptyCup, 0.0F); }
    Task<> PlayFxAnimation() const;

private:
    static constexpr Seconds FadeDuration = 0.3s;

    void Show(const Sprite& cup, float greenAlpha) const;

    Sprite emptyCup;
    Sprite filledCup;
    Ref<Image> fxGreed;
    Ref<Image> fxRed;
};

/// The row of stage glasses. A stage without a glass is not shown.
class DiceProgressBarView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Fills the glasses of the stages already won.
    void Init(int currentStage) const;
    /// Fills the glass of a stage, counted from 1.
    Task<> AnimateStage(int currentStage);

private:
    std::vector<Ref<StageCupView>> stageCupViews;
};

}  // namespace hollyfen

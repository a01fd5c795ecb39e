#pragma once

#include <string>

#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Label;

/// The small label that hands energy back after a dressing, and credits it as it fades.
class SlotEnergyPayBackAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Ends at once when there is nothing to pay back.
    Task<> Animate(int rewardAmount);

private:
    void OnCreated() override;

    Ref<Label> value;
    std::string valueTemplate = "+{0}";
    Vec2 startScale;
    Vec2 endScale{1.0F, 1.0F};
    Seconds scaleDuration = 0.3s;
    Seconds delay = 0.3s;
    float endFade = 0.0F;
    Seconds fadeDuration = 0.3s;
    AudioClip rewardAudio;
};

}  // namespace hollyfen

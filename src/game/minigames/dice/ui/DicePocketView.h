#pragma once

#include <vector>

#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hollyfen {

class Image;

/// A dice cup, which shakes, lifts off its dice and comes down again.
class DicePocketView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The player's cup lifts to the left, the girl's to the right.
    void Init(bool isPlayer) { _isPlayerPocket = isPlayer; }
    void InitCustomPosition(Vec2 position);

    Task<> Shake();
    Task<> Open();
    Task<> Put();

    /// Pulses the rings until `ResetFx`.
    void PlayRingFxAnimation();
    void ResetFx();

private:
    void OnCreated() override;
    Task<> PulseRings();

    Ref<Image> pocket;
    Ref<Image> shadow;
    std::vector<Ref<Image>> ringFx;
    int vibrato = 5;
    /// The view's own x is added to it, so templates keep the view at the origin of a holder.
    int strength = 70;
    int moveUpDelta = 100;
    int moveLeftDelta = 100;
    int rotationAngle = 45;
    float ringFxScaleFactor = 1.35F;
    AudioClip shakeClip;
    AudioClip openClip;

    Vec2 _defaultViewPosition;
    Vec2 _defaultPocketPosition;
    Vec2 _defaultScale;
    bool _isPlayerPocket = false;
    Task<> _pulse;
};

}  // namespace hollyfen

#pragma once

#include <functional>
#include <vector>

#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/events/bonusslot/BonusSlotMachineConfig.h"
#include "game/framework/sound/StopAction.h"

namespace hollyfen {

class Image;

/// One sector of the wheel, in angle order.
struct BonusWheelReward {
    int multiplier = 0;
    OptionalRef<Node> position;

    void Describe(Fields& fields);
};

/// The bonus wheel: draws a multiplier and turns until its sector stands under the pointer.
class BonusWheel final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The sector of a fresh draw; a multiplier that no sector carries gives a sector of 0 with no place.
    BonusWheelReward GetReward() const;
    /// Draws, turns, then calls back with the multiplier drawn.
    void Rotate(std::function<void(int)> callback);
    /// Turns to a multiplier drawn already.
    Task<> TurnTo(int multiplier);

    void ShowGlow() const;
    void HideGlow() const;

private:
    void OnCreated() override;
    BonusWheelReward SectorOf(int multiplier) const;
    Task<> Turn(int multiplier, std::function<void(int)> callback);

    Ref<Node> wheel;
    std::vector<BonusWheelReward> rewards;
    Ref<Image> glow;
    AudioClip turnAudio;
    AudioClip stopAudio;

    BonusSlotMachineConfig _config;
    Tween _turn;
    StopAction _turnSound;
};

}  // namespace hollyfen

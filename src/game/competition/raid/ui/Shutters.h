#pragma once

#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace hollyfen {

/// Two halves that slam shut over the screen, so that it can change behind them.
class Shutters final : public Component {
public:
    void Describe(Fields& fields) override;

    static constexpr Seconds CloseTime = 0.5s;
    static constexpr Seconds OpenTime = 0.4s;

    /// Closes, stays closed for `pause`, calls `whileClosed`, and opens again.
    Task<> Blink(Seconds pause, Action whileClosed, Seconds closeTime = CloseTime, Seconds openTime = OpenTime);

private:
    void OnCreated() override { SetActive(false); }
    void SetOpening(float opening) const;

    Ref<Node> blinkItemTop;
    Ref<Node> blinkItemBottom;
    AudioClip closedAudio;
};

}  // namespace hollyfen

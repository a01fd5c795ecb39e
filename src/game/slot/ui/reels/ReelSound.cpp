#include <cmath>

#include "game/common/ui/Reel.h"
#include "game/framework/sound/AudioCommands.h"

namespace hollyfen {
namespace {

/// Ticks while its reel scrolls.
class ReelSound final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("reel", reel);
        fields("clickDistance", clickDistance);
        fields("clip", clip);
    }

private:
    void OnCreated() override {
        reel->onReelMoved.Add(*this, [this](float speed) { _reelSound += std::abs(speed); });
    }

    void OnUpdate() override {
        if (_reelSound > clickDistance) {
            _reelSound = 0.0F;
            AudioCommands::Play(clip);
        }
    }

    Ref<Reel> reel;
    /// Between two ticks, in the reel's speed summed over its scroll steps.
    float clickDistance = 1.0F;
    AudioClip clip;
    float _reelSound = 0.0F;
};

HOLLYFEN_COMPONENT(ReelSound);

}  // namespace
}  // namespace hollyfen

/*
 * Replays a grow-and-settle scale animation with a sound at each activation, always ending at the
 * scale the node had when created.
 */
#include "core/records/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/PopScale.h"

namespace hollyfen {
namespace {

constexpr Seconds GrowTime = 0.3s;
constexpr Seconds SettleTime = 0.1s;

/// Pops its node up from nothing whenever it comes into view.
class TutorialBubbleAnimation final : public Component {
public:
    void Describe(Fields& fields) override { fields("audioClip", audioClip); }

private:
    // Read before any activation sets the scale to zero. Only x is kept, for a uniform scale.
    void OnCreated() override { _baseScale = GetNode().Scale().x; }

    void OnActivated() override {
        // A pop still running would go on writing the scale against the new one.
        _pop.Kill();
        GetNode().SetScale(0.0F);
        _pop = PopScale(*this, _baseScale * PopPeak, GrowTime, SettleTime, _baseScale);
        AudioCommands::Play(audioClip);
    }

    AudioClip audioClip;
    float _baseScale = 1.0F;
    Tween _pop;
};

}  // namespace

HOLLYFEN_COMPONENT(TutorialBubbleAnimation);

}  // namespace hollyfen

#include <string>

#include "core/records/Fields.h"
#include "engine/scene/Component.h"
#include "game/common/TutorialSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/ui/PopScale.h"
#include "game/tutorial/TutorialEvent.h"
#include "game/tutorial/ui/TutorialComponent.h"

namespace hollyfen {
namespace {

constexpr float PulsePeak = 1.1F;
constexpr Seconds GrowTime = 0.6s;
constexpr Seconds SettleTime = 0.3s;

/// Pulses once at every side event that has an overlay.
class BigOnEvent final : public Component {
public:
    void Describe(Fields& fields) override { fields("tag", tag); }

private:
    void OnCreated() override {
        Signals::Subscribe<TutorialEventFiredSignal>(
            *this, [this](const TutorialEventFiredSignal& signal) { Apply(signal.tutorialEvent); });
        if (const TutorialEvent* event = RunningEvent(tag)) {
            Apply(*event);
        }
    }

    void Apply(const TutorialEvent& event) const {
        if (event.Options().Has<BlockBackground>()) {
            PopScale(*this, PulsePeak, GrowTime, SettleTime);
        }
    }

    /// The event for which it pulses even when it was created after that event fired.
    std::string tag;
};

}  // namespace

HOLLYFEN_COMPONENT(BigOnEvent);

}  // namespace hollyfen

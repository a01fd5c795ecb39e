/*
 * Runs the bulbs as a travelling wave and blinks the lights of the symbols that pay. `OnUpdate`
 * advances one shared phase each frame at a rate chosen by the machine's state, and `Celebrate`
 * answers a finished spin independently of that.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "core/async/Wait.h"
#include "engine/tween/Sequence.h"
#include "game/common/SlotSignals.h"
#include "game/common/SpinOutcome.h"
#include "game/common/ui/Reel.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

/// The cabinet's lights: bulbs that chase each other, faster during a spin, and a flash on the symbols that pay.
class CabinetLights final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("bulbs", bulbs);
        fields("idleRate", idleRate);
        fields("spinRate", spinRate);
        fields("reels", reels);
        fields("symbolLights", symbolLights);
        fields("tripleLight", tripleLight);
    }

private:
    void OnCreated() override {
        Signals::Subscribe<SlotMachineStateSignal>(*this, [this](const SlotMachineStateSignal& signal) {
            _spinning = signal.currentState != SlotMachineState::Idle;
        });
        Signals::Subscribe<OnSlotFired>(*this, &CabinetLights::Celebrate);
    }

    void OnUpdate() override {
        // The phase wraps within 0 to 1 and carries over when the rate changes, so the wave speeds
        // up without a jump. At the default rates a round takes 2 s when idle and a third of a
        // second in a spin.
        _phase = std::fmod(_phase + (_spinning ? spinRate : idleRate) * static_cast<float>(DeltaTime().count()), 1.0F);
        for (float offset = 0.0F; const auto& group : bulbs) {
            // The alpha runs between 0.2 and 1. With four groups at phase 0.25, the second is
            // brightest and the fourth dimmest.
            group->SetAlpha(0.6F + 0.4F * std::cos(2.0F * std::numbers::pi_v<float> * (_phase - offset)));
            offset += 1.0F / static_cast<float>(bulbs.size());
        }
    }

    // A triple blinks every reel three times, whatever its symbol; otherwise only reels showing
    // coins blink, twice. `symbolLights` and `reels` need an entry for each reel that blinks, as
    // `at` throws beyond the end.
    void Celebrate(const OnSlotFired& spin) const {
        const bool isTriple = TripleOf(spin.result).has_value();
        if (isTriple) {
            Blink(*tripleLight, 3);
        }
        for (std::size_t reel = 0; reel < spin.result.size(); ++reel) {
            if (isTriple || HasCoins({spin.result[reel]})) {
                Blink(*symbolLights.at(reel), isTriple ? 3 : 2);
                reels.at(reel)->PopPayLineSymbol();
            }
        }
    }

    // A yoyo needs one loop up and one down, so three blinks are six loops of 0.16 s and end dark.
    // Older fades are killed first, or they would fight over the alpha.
    static void Blink(Node& light, int times) {
        Tween::KillAll(light);
        light.SetAlpha(0.0F);
        Tween::Fade(light, 1.0F, 0.16s).SetLoops(times * 2, LoopType::Yoyo);
    }

    /// Groups of bulbs, which light up in turn so many times a second.
    std::vector<Ref<Node>> bulbs;
    float idleRate = 0.5F;
    float spinRate = 3.0F;
    std::vector<Ref<Reel>> reels;
    std::vector<Ref<Node>> symbolLights;
    Ref<Node> tripleLight;

    float _phase = 0.0F;
    bool _spinning = false;
};

HOLLYFEN_COMPONENT(CabinetLights);

}  // namespace
}  // namespace hollyfen

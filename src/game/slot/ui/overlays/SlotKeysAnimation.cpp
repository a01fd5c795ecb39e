#include "game/common/SlotSignals.h"
#include "game/common/TavelWallet.h"
#include "game/common/ui/RewardFlight.h"
#include "game/common/ui/SlotAnimation.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

/// Keys fly to a target over the undimmed screen, and each adds one Key. The reward callback runs only when there were
/// more than could fly.
class SlotKeysAnimation final : public SlotAnimation {
public:
    void Describe(Fields& fields) override {
        SlotAnimation::Describe(fields);
        fields("flight", flight);
        fields("startPos", startPos);
        fields("target", target);
    }

private:
    Task<> Animate(Parameters parameters, Action addRewardCallback) override {
        Signals::Fire<SlotKeysAnimationStartedSignal>();
        SetActive(true);
        const int keys = flight->ItemsFor(parameters.amount);
        co_await flight->FlyItems(startPos->WorldPosition(), target.Get(), RewardFlight::Burst(keys),
                                  [] { Credit(1); });
        if (parameters.amount > keys) {
            Credit(parameters.amount - keys);
            RunIfSet(addRewardCallback);
        }
        Signals::Fire<SlotKeysAnimationCompletedSignal>();
    }

    static void Credit(const BigInteger& keys) {
        GetManager<TavelWallet>().Increase(TavelCurrencyType::Keys, keys);
        Signals::Fire<SlotKeysAnimationRewardSignal>();
    }

    Ref<RewardFlight> flight;
    Ref<Node> startPos;
    Ref<Node> target;
};

HOLLYFEN_COMPONENT(SlotKeysAnimation);

}  // namespace
}  // namespace hollyfen

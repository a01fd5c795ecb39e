/*
 * Reacts to the reward signal of a bonus spin by playing a random win animation on the skeleton
 * figure of its own node, then returns the figure to its idle loop.
 */
#include <string>
#include <vector>

#include "core/math/Random.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/common/BonusSlotSignals.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

/// The woman beside the bonus machine, who cheers a win that beats the bet.
class BonusSlotMachineGirl final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("idleAnimationName", idleAnimationName);
        fields("winAnimationNames", winAnimationNames);
    }

private:
    void OnCreated() override {
        _figure = &GetNode().Require<SkeletonGraphic>();
        Signals::Subscribe<BonusSpinRewardedSignal>(*this, &BonusSlotMachineGirl::OnBonusRewarded);
    }

    void OnBonusRewarded(const BonusSpinRewardedSignal& win) {
        // The comparison is strict: with a bet of 100, a reward of 100 brings no cheer and 150
        // does. The second test keeps the random pick from an empty list.
        if (win.reward > win.bet && !winAnimationNames.empty()) {
            ShowWinAnimation();
        }
    }

    void ShowWinAnimation() {
        const auto entry = _figure->SetAnimation(0, Random::Pick(winAnimationNames), false);
        // The win plays once, so its completion has to start the looping idle again.
        entry->onComplete.Add(*this, [this] { _figure->SetAnimation(0, idleAnimationName, true); });
    }

    std::string idleAnimationName = "idle";
    std::vector<std::string> winAnimationNames;
    SkeletonGraphic* _figure = nullptr;
};

HOLLYFEN_COMPONENT(BonusSlotMachineGirl);

}  // namespace
}  // namespace hollyfen

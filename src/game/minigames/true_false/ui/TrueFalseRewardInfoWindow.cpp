#include <algorithm>
#include <string>

#include "engine/ui/Label.h"
#include "game/framework/format/FormatExtensions.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/minigames/true_false/TrueFalseConfig.h"

namespace hollyfen {
namespace {

/// From a thousand on, coins show in thousands.
constexpr int LargestInFull = 999;

int FirstAmount(const RewardStep& step, RewardType type) {
    const auto found = std::ranges::find(step.rewards, type, &Reward::type);
    return found != step.rewards.end() ? found->amount : 0;
}

/// A small card beside a reward step's mark, with what the step pays: coins and energy, and a photo at some steps.
/// Takes the step and the world position of its mark, beside which it stands by `offset`.
class TrueFalseRewardInfoWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("tripleRewardsContainer", tripleRewardsContainer);
        fields("tripleRewardEnergy", tripleRewardEnergy);
        fields("tripleRewardMoney", tripleRewardMoney);
        fields("doubleRewardsContainer", doubleRewardsContainer);
        fields("doubleRewardEnergy", doubleRewardEnergy);
        fields("doubleRewardMoney", doubleRewardMoney);
        fields("photoIcon", photoIcon);
        fields("window", window);
        fields("offset", offset);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        const auto step = args.GetOr<RewardStep>(0);
        const bool hasPhoto =
            std::ranges::any_of(step.rewards, [](const Reward& reward) { return reward.type == RewardType::Photo; });
        tripleRewardsContainer->SetActive(hasPhoto);
        doubleRewardsContainer->SetActive(!hasPhoto);
        photoIcon->SetActive(hasPhoto);
        Label& energy = hasPhoto ? *tripleRewardEnergy : *doubleRewardEnergy;
        Label& money = hasPhoto ? *tripleRewardMoney : *doubleRewardMoney;
        energy.SetText(std::to_string(FirstAmount(step, RewardType::Energy)));
        money.SetText(FormatWholeThousands(FirstAmount(step, RewardType::Money), LargestInFull));
        if (const auto* at = args.TryGet<Vec2>(1)) {
            window->SetWorldPosition(*at);
            window->SetPosition(window->Position() + offset);
        }
    }

private:
    Ref<Node> tripleRewardsContainer;
    Ref<Label> tripleRewardEnergy;
    Ref<Label> tripleRewardMoney;
    Ref<Node> doubleRewardsContainer;
    Ref<Label> doubleRewardEnergy;
    Ref<Label> doubleRewardMoney;
    Ref<Node> photoIcon;
    Ref<Node> window;
    Vec2 offset;
};

}  // namespace

HOLLYFEN_COMPONENT(TrueFalseRewardInfoWindow);

}  // namespace hollyfen

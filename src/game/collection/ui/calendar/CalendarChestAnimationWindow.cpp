#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/collection/calendar/CalendarRewards.h"
#include "game/collection/ui/ChestAnimationController.h"
#include "game/collection/ui/DailyRewardItem.h"
#include "game/collection/ui/calendar/CalendarViews.h"
#include "game/common/ui/FlightToCounter.h"
#include "game/framework/ui/motion/PresentAnimation.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "platform/translation/LocalizedText.h"

namespace hollyfen {
namespace {

constexpr Seconds FirstPause = 0.2s;
constexpr Seconds FlyTime = 0.5s;
constexpr Seconds GrowTime = 0.2s;
constexpr Seconds NextPause = 0.3s;

/// A milestone's rewards, already paid, coming out of a chest or a gift box. A tap on the background, once all are
/// out, closes it and runs what follows. Takes the `RewardCalendarConfig::Reward`s, what follows, and whether it is a
/// chest.
class CalendarChestAnimationWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("startPos", startPos);
        fields("middlePos", middlePos);
        fields("chestAnimation", chestAnimation);
        fields("presentAnimation", presentAnimation);
        fields("rewardItems", rewardItems);
        fields("rewardsParent", rewardsParent);
        fields("rewardPositions", rewardPositions);
        fields("tapToContinue", tapToContinue);
        fields("title", title);
        fields.Method("OnBackgroundClick", *this, &CalendarChestAnimationWindow::OnBackgroundClick);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        const auto* rewards = args.TryGet<std::vector<CalendarReward>>(0);
        if (rewards == nullptr) {
            Close();
            return;
        }
        _rewards = *rewards;
        _callback = args.GetOr<Action>(1);
        _isChest = args.GetOr<bool>(2, true);
        // Others than the calendar name what they pay, as the hack attack does a photo's bonus.
        if (const auto* titleKey = args.TryGet<std::string>(3)) {
            title->Require<LocalizedText>().SetKey(*titleKey);
        }
        chestAnimation->SetActive(_isChest);
        presentAnimation->SetActive(!_isChest);
    }

private:
    void OnAppearComplete() override {
        if (IsClosing()) {
            return;
        }
        if (_isChest) {
            chestAnimation->Animate(0, Guarded(*this, [this] { ShowItems(); }));
        } else {
            OpenPresent();
        }
    }

    Task<> OpenPresent() {
        co_await presentAnimation->Animate();
        co_await ShowItems();
    }

    Task<> ShowItems() {
        for (std::size_t index = 0; index < rewardPositions.size(); ++index) {
            rewardPositions[index]->SetActive(index < _rewards.size());
        }
        // The places that are left close up around the middle now, before the items set off for them.
        if (!rewardPositions.empty() && rewardPositions.front()->Parent() != nullptr) {
            RebuildLayout(*rewardPositions.front()->Parent());
        }
        const FlightToCounter flight{.count = static_cast<int>(std::min(_rewards.size(), rewardPositions.size())),
                                     .start = FirstPause,
                                     .interval = NextPause,
                                     .duration = FlyTime};
        co_await FlyToCounter(*this, flight, [this, &flight](int index) -> Tween {
            auto* view = MakeCalendarRewardView(rewardItems, _rewards[index], *rewardsParent);
            if (view == nullptr) {
                return Sequence(*this);
            }
            // Out of the chest, through the middle, to its place, growing on the way.
            Node& item = view->GetNode();
            item.SetScale({});
            item.SetWorldPosition(startPos->WorldPosition());
            return Sequence(item)
                .Append(FlyAlong(item, rewardPositions[index]->WorldPosition(), flight, &*middlePos))
                .Join(Tween::Scale(item, 1.0F, GrowTime));
        });
        _completed = true;
        tapToContinue->SetActive(true);
    }

    void OnBackgroundClick() {
        if (!_completed || IsClosing()) {
            return;
        }
        Close();
        RunIfSet(std::exchange(_callback, {}));
    }

    Ref<Node> startPos;
    Ref<Node> middlePos;
    Ref<ChestAnimationController> chestAnimation;
    Ref<PresentAnimation> presentAnimation;
    std::vector<Prefab> rewardItems;
    Ref<Node> rewardsParent;
    std::vector<Ref<Node>> rewardPositions;
    Ref<Node> title;
    /// Shown once every reward is out, when a tap goes on.
    Ref<Node> tapToContinue;

    std::vector<CalendarReward> _rewards;
    Action _callback;
    bool _completed = false;
    bool _isChest = true;
};

}  // namespace

HOLLYFEN_COMPONENT(CalendarChestAnimationWindow);

}  // namespace hollyfen

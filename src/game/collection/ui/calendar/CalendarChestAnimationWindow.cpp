#include <string>
#include <utility>
#include <vector>

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/collection/calendar/CalendarRewards.h"
#include "game/collection/ui/DailyRewardItem.h"
#include "game/collection/ui/calendar/CalendarViews.h"
#include "game/common/ui/ChestRevealWindow.h"
#include "platform/translation/LocalizedText.h"

namespace hollyfen {
namespace {

/// A milestone's rewards, already paid, coming out of a chest or a gift box; a tap once they are out goes on to what
/// follows. Takes the `RewardCalendarConfig::Reward`s, what follows, whether it is a chest, and the title's key for a
/// window that pays something else than a milestone.
class CalendarChestAnimationWindow final : public ChestRevealWindow {
public:
    /// Only a tap goes on: the back key does not skip what a milestone pays.
    void Back() override {}

    void Describe(Fields& fields) override {
        ChestRevealWindow::Describe(fields);
        fields("rewardItems", rewardItems);
        fields("rewardPositions", rewardPositions);
        fields("box", box);
        fields("giftSkeleton", giftSkeleton);
        fields("title", title);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        ChestRevealWindow::Init(windows, args);
        const auto* rewards = args.TryGet<std::vector<CalendarReward>>(0);
        if (rewards == nullptr) {
            Close();
            return;
        }
        SetCompletion(args.GetOr<Action>(1));
        if (!args.GetOr<bool>(2, true)) {
            box->SetSkeleton(giftSkeleton);
        }
        // Others than the calendar name what they pay, as the hack attack does a photo's bonus.
        if (const auto* titleKey = args.TryGet<std::string>(3)) {
            title->Require<LocalizedText>().SetKey(*titleKey);
        }
        for (std::size_t index = 0; index < rewardPositions.size(); ++index) {
            Node& place = *rewardPositions[index];
            place.SetActive(index < rewards->size() &&
                            MakeCalendarRewardView(rewardItems, (*rewards)[index], place) != nullptr);
        }
        // The places that are left close up around the middle.
        if (!rewardPositions.empty() && rewardPositions.front()->Parent() != nullptr) {
            RebuildLayout(*rewardPositions.front()->Parent());
        }
    }

private:
    std::vector<Prefab> rewardItems;
    std::vector<Ref<Node>> rewardPositions;
    Ref<SkeletonGraphic> box;
    SkeletonAsset giftSkeleton;
    Ref<Node> title;
};

}  // namespace

HOLLYFEN_COMPONENT(CalendarChestAnimationWindow);

}  // namespace hollyfen

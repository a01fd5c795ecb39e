/*
 * Shows the calendar and, on a click, collects the current day after an animation. Init reads the
 * day index and the configuration, then fills the tiles, the progress bar and the milestones.
 * Collecting hides the window instead of closing it, hands the rewards to the main screen through
 * a signal, and returns through that signal's callback to open the milestone windows. The
 * collected milestones wait in a member between these two steps. The rewards on show are filtered
 * by the same conditions that are passed to the collection.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/async/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/collection/CardCollectionManager.h"
#include "game/collection/calendar/CalendarCollection.h"
#include "game/collection/daily/ui/PopColor.h"
#include "game/collection/ui/DailyRewardItem.h"
#include "game/collection/ui/calendar/CalendarViews.h"
#include "game/common/FeatureGrants.h"
#include "game/common/PlayerProgress.h"
#include "game/common/WindowsList.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/ui/motion/PopIn.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "platform/translation/LocalizedText.h"

namespace hollyfen {
namespace {

using Meta::RewardType;

constexpr Seconds StepPause = 0.35s;
constexpr Seconds DayFadeTime = 0.3s;
// Shorter than the fade itself, so the days fade in an overlapping wave; with seven tiles the last
// one starts 0.75 s after the first.
constexpr Seconds DayFadeGap = 0.125s;
// Shorter than the pause that follows its start, so the bar reaches its new value before the
// window begins to fade.
constexpr Seconds BarFillTime = 0.2s;

/// The reward calendar: a day's rewards for each day of play, and milestones over a longer cycle. Takes the index of
/// the day to collect.
class RewardCalendarWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("items", items);
        fields("rewardItems", rewardItems);
        fields("progressSlider", progressSlider);
        fields("daysNumbers", daysNumbers);
        fields("milestoneItems", milestoneItems);
        fields("activeSprite", activeSprite);
        fields("inactiveSprite", inactiveSprite);
        fields("rewards", rewards);
        fields("particleSystemRef", particleSystemRef);
        fields("glow", glow);
        fields("popColor", popColor);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        _currentReward = args.GetOr<int>(0);
        _config =
            _configManager->TryGetConfig<RewardCalendarConfig>("RewardCalendarConfig").value_or(RewardCalendarConfig{});
        ShowDays();
        progressSlider->SetFillAmount(CalendarProgress(_currentReward, _config.CycleLength()));
        for (std::size_t day = 0; day < daysNumbers.size(); ++day) {
            daysNumbers[day]->SetKey("Body/DayN", day + 1);
        }
        for (std::size_t index = 0; index < milestoneItems.size() && index < _config.milestoneRewards.size(); ++index) {
            const int day = _config.milestoneRewards[index].day;
            // Milestone days count from 1 and the reward index from 0: day 7 is still open at
            // index 6, since 6 < 6 is false, and collected from index 7 on.
            milestoneItems[index]->Initialize(day, Guarded(*this, [this, index] { OnMilestoneClicked(index); }),
                                              day - 1 < _currentReward);
            milestoneItems[index]->ShowBox(_config.milestoneRewards[index].isChest);
        }
        rewards->SetActive(false);
    }

private:
    CalendarFilter Filter() const {
        return {.collectionUnlocked = _cardCollectionManager->AnySetUnlocked(),
                .secretRoomAvailable = _secretRoomManager->RoomAvailable()};
    }

    std::vector<CalendarReward> Filtered(const std::vector<CalendarReward>& list) const {
        const CalendarFilter filter = Filter();
        return FilterCalendarRewards(list, filter.collectionUnlocked, filter.secretRoomAvailable);
    }

    std::vector<Node*> MakeViews(const std::vector<CalendarReward>& list, Node& parent) const {
        std::vector<Node*> views;
        for (const CalendarReward& reward : Filtered(list)) {
            if (auto* view = MakeCalendarRewardView(rewardItems, reward, parent)) {
                views.push_back(&view->GetNode());
            }
        }
        return views;
    }

    void ShowDays() {
        const int rowLength = static_cast<int>(items.size());
        for (std::size_t index = 0; index < items.size() && index < _config.dailyRewards.size(); ++index) {
            DailyItem& day = *items[index];
            const auto state = CalendarDay(static_cast<int>(index), _currentReward, rowLength);
            // The views are made under the day's node before the tile's Init runs, which then
            // moves them into its slots.
            day.Init(state.isCollected, state.isActive, activeSprite, inactiveSprite,
                     Guarded(*this, [this] { CollectDay(); }),
                     MakeViews(_config.dailyRewards[index].rewards, day.GetNode()));
            if (state.isActive) {
                _currentItem = items[index];
                glow->SetParent(day.GetNode());
                glow->SetSiblingIndex(0);
                glow->SetPosition({});
                particleSystemRef->SetParent(day.GetNode());
                // Placed right after the glow, which already holds index 0, so both come before
                // the day's other children.
                particleSystemRef->SetSiblingIndex(1);
                particleSystemRef->SetPosition({});
            }
        }
    }

    Task<> CollectDay() {
        // The flag is not reset, so one window collects at most once; further clicks during the
        // animation end here.
        if (_isAnimating || !_currentItem) {
            co_return;
        }
        _isAnimating = true;
        _currentItem->SelectPopIn().Appear();
        co_await Delay(StepPause);
        for (const Ref<DailyItem>& day : items) {
            Tween::Fade(day->Content(), 0.0F, DayFadeTime);
            co_await Delay(DayFadeGap);
        }
        const int cycle = _config.CycleLength();
        const float from = progressSlider->FillAmount();
        const float to = CalendarProgress(_currentReward + 1, cycle);
        // Not awaited, so the bar fills while the steps below go on. The start value is captured,
        // as the bar's own value changes with each step: from 0.2 to 0.4, a share of 0.5 gives
        // 0.3.
        Tween::Progress(*this, BarFillTime,
                        [this, from, to](float share) { progressSlider->SetFillAmount(from + (to - from) * share); });
        popColor->Animate();
        co_await Delay(StepPause);
        co_await Tween::Fade(GetNode(), 0.0F, StepPause);
        co_await Delay(StepPause);

        // The day is collected only here, after the animation, with the same row length that the
        // days were laid out with. An empty result closes the window without playing anything.
        auto collection = CollectCalendarDay(_config, _currentReward, static_cast<int>(items.size()), Filter(),
                                             [this](bool reset) { _weeklyRewardManager->CollectDailyReward(reset); });
        if (!collection) {
            Close();
            co_return;
        }
        // Stored before the signal is fired, because the callback that reads them may run at any
        // time after that.
        _milestones = std::move(collection->milestones);
        GetNode().SetActive(false);
        Signals::Fire(HideMainUISignal{false});
        Signals::Fire(PlayCalendarAnimationsSignal{
            std::move(collection->rewards), Guarded(*this, [this] { PayMilestones(); }), std::move(collection->debts)});
    }

    void PayMilestones() {
        GetNode().SetActive(true);
        // The fade before collecting left the node fully transparent, so activating it alone would
        // show nothing.
        GetNode().SetAlpha(1.0F);
        if (_milestones.empty()) {
            Close();
            return;
        }
        for (const CalendarMilestonePayment& payment : _milestones) {
            const Action next = SettleMilestone(payment, Guarded(*this, [this] { Close(); }));
            // The chest window reads these by position: the rewards, the action that follows, and
            // chest or gift box. Its fourth argument, the title's key, is left out, so the title
            // stays as it is.
            Windows().Open(WindowsList::CalendarChestAnimationWindow, {payment.rewards, next, payment.isChest});
        }
    }

    void OnMilestoneClicked(std::size_t index) {
        if (_currentMilestone == index) {
            rewards->SetActive(false);
            return;
        }
        _currentMilestone = index;
        rewards->SetActive(true);
        // Both lookups are in range, since Init gives click handlers only to indexes that exist in
        // both lists. The views start under the panel and are moved into its slots.
        rewards->Init(MakeViews(_config.milestoneRewards.at(index).rewards, rewards->GetNode()));
        rewards->GetNode().SetParent(milestoneItems.at(index)->Active());
        rewards->GetNode().SetPosition({});
    }

    std::vector<Ref<DailyItem>> items;
    std::vector<Prefab> rewardItems;
    Ref<Image> progressSlider;
    std::vector<Ref<LocalizedText>> daysNumbers;
    std::vector<Ref<MilestoneItem>> milestoneItems;
    Sprite activeSprite;
    Sprite inactiveSprite;
    Ref<MilestoneRewards> rewards;
    Ref<Node> particleSystemRef;
    Ref<Node> glow;
    Ref<PopColor> popColor;

    GameManagerReference<CalendarGrants> _weeklyRewardManager;
    GameManagerReference<CardCollectionManager> _cardCollectionManager;
    GameManagerReference<RoomProgress> _secretRoomManager;
    GameManagerReference<ConfigManager> _configManager;
    int _currentReward = 0;
    Weak<DailyItem> _currentItem;
    std::optional<std::size_t> _currentMilestone;
    bool _isAnimating = false;
    RewardCalendarConfig _config;
    std::vector<CalendarMilestonePayment> _milestones;
};

}  // namespace

HOLLYFEN_COMPONENT(RewardCalendarWindow);

}  // namespace hollyfen

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/async/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/collection/CardCollectionManager.h"
#include "game/collection/ChestRewardManager.h"
#include "game/collection/calendar/CalendarRewards.h"
#include "game/collection/daily/ui/PopColor.h"
#include "game/collection/ui/DailyRewardItem.h"
#include "game/collection/ui/calendar/CalendarViews.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SaveSignals.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/ui/motion/PopIn.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/framework/windows/WindowsList.h"
#include "game/shop/WeeklyOfferManager.h"
#include "platform/translation/LocalizedText.h"

namespace hollyfen {
namespace {

using Meta::RewardType;

constexpr Seconds StepPause = 0.35s;
constexpr Seconds DayFadeTime = 0.3s;
constexpr Seconds DayFadeGap = 0.125s;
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
            milestoneItems[index]->Initialize(day, Guarded(*this, [this, index] { OnMilestoneClicked(index); }),
                                              day - 1 < _currentReward);
        }
        rewards->SetActive(false);
    }

private:
    std::vector<CalendarReward> Filtered(const std::vector<CalendarReward>& list) const {
        return FilterCalendarRewards(list, _cardCollectionManager->AnySetUnlocked(),
                                     _secretRoomManager->RoomAvailable());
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
            day.Init(state.isCollected, state.isActive, activeSprite, inactiveSprite,
                     Guarded(*this, [this] { CollectDay(); }),
                     MakeViews(_config.dailyRewards[index].rewards, day.GetNode()));
            if (state.isActive) {
                _currentItem = items[index];
                glow->SetParent(day.GetNode());
                glow->SetSiblingIndex(0);
                glow->SetPosition({});
                particleSystemRef->SetParent(day.GetNode());
                particleSystemRef->SetSiblingIndex(1);
                particleSystemRef->SetPosition({});
            }
        }
    }

    Task<> CollectDay() {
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
        Tween::Progress(*this, BarFillTime,
                        [this, from, to](float share) { progressSlider->SetFillAmount(from + (to - from) * share); });
        popColor->Animate();
        co_await Delay(StepPause);
        co_await Tween::Fade(GetNode(), 0.0F, StepPause);
        co_await Delay(StepPause);

        const auto dayIndex =
            static_cast<std::size_t>(_currentReward % std::max<int>(1, static_cast<int>(items.size())));
        const auto dayRewards = dayIndex < _config.dailyRewards.size()
                                    ? Filtered(_config.dailyRewards[dayIndex].rewards)
                                    : std::vector<CalendarReward>{};
        if (dayRewards.empty()) {
            Close();
            co_return;
        }
        PlayCalendarAnimationsSignal play{dayRewards, Guarded(*this, [this] { PayMilestones(); })};
        for (const CalendarReward& reward : dayRewards) {
            const auto owed = OwedCalendarReward(reward);
            play.debts.push_back(owed ? OwedRewards::Note(*owed) : OwedRewards::Debt{});
        }
        NoteMilestones();
        GetNode().SetActive(false);
        Signals::Fire(HideMainUISignal{false});
        _weeklyRewardManager->CollectDailyReward(_currentReward + 1 == cycle);
        // The day and what it owes are kept together, whatever becomes of the game during the overlays.
        Signals::Fire<SaveGameSignal>();
        Signals::Fire(play);
    }

    /// A milestone's rewards are owed from the moment its day is collected.
    void NoteMilestones() {
        for (const auto* milestone : MilestonesOfDay(_config, _currentReward)) {
            MilestonePayment& payment = _milestones.emplace_back();
            payment.isChest = milestone->isChest;
            payment.rewards = Filtered(milestone->rewards);
            for (const CalendarReward& reward : payment.rewards) {
                if (reward.type == RewardType::Chest) {
                    payment.chest = reward;
                } else if (const auto owed = OwedCalendarReward(reward)) {
                    payment.debts.push_back(OwedRewards::Note(*owed));
                }
            }
            // Only the last chest listed is opened, and once.
            if (payment.chest) {
                payment.chestDebt = OwedRewards::Note(OwedReward::Chest(payment.chest->subtype));
            }
        }
    }

    void PayMilestones() {
        GetNode().SetActive(true);
        GetNode().SetAlpha(1.0F);
        if (_milestones.empty()) {
            Close();
            return;
        }
        for (MilestonePayment& payment : _milestones) {
            for (const OwedRewards::Debt debt : payment.debts) {
                OwedRewards::Pay(debt);
            }
            Action next = Guarded(*this, [this] { Close(); });
            if (payment.chest) {
                next = [chestId = payment.chest->subtype, debt = payment.chestDebt, next] {
                    if (OwedRewards::StrikeOff(debt)) {
                        GetManager<ChestRewardManager>().ChestRewardProvider().OpenChest(chestId, 1, next);
                    } else {
                        next();
                    }
                };
            }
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
        rewards->Init(MakeViews(_config.milestoneRewards.at(index).rewards, rewards->GetNode()));
        rewards->GetNode().SetParent(milestoneItems.at(index)->Active());
        rewards->GetNode().SetPosition({});
    }

    struct MilestonePayment {
        std::vector<CalendarReward> rewards;
        std::vector<OwedRewards::Debt> debts;
        std::optional<CalendarReward> chest;
        OwedRewards::Debt chestDebt{};
        bool isChest = false;
    };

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

    GameManagerReference<WeeklyOfferManager> _weeklyRewardManager;
    GameManagerReference<CardCollectionManager> _cardCollectionManager;
    GameManagerReference<RoomProgress> _secretRoomManager;
    GameManagerReference<ConfigManager> _configManager;
    int _currentReward = 0;
    Weak<DailyItem> _currentItem;
    std::optional<std::size_t> _currentMilestone;
    bool _isAnimating = false;
    RewardCalendarConfig _config;
    std::vector<MilestonePayment> _milestones;
};

}  // namespace

HOLLYFEN_COMPONENT(RewardCalendarWindow);

}  // namespace hollyfen

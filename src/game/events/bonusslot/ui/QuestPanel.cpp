/*
 * Shows the current quest's progress on a bar and leads to the quest map. Quest signals feed
 * UpdateView, which moves the bar, and OnQuestCompleted, which applies the rewards at once but
 * holds the map back while a spin runs. _spinUnderWay and _waitsForSpin carry that delay: the
 * spin's end finds the mark and opens the map.
 */
#include "game/events/bonusslot/ui/QuestPanel.h"

#include <algorithm>
#include <cmath>

#include "core/async/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/common/BonusSlotSignals.h"
#include "game/events/EventWindows.h"
#include "game/events/bonusslot/QuestSystem.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/IWindowManager.h"

namespace hollyfen {
namespace {

constexpr Seconds BarTime = 0.3s;
constexpr Seconds FullBarPause = 1s;
constexpr Seconds MapDelay = 1s;

// The cast drops the fraction, so a nearly full bar at 0.996 reads 99%, not 100%.
std::string Percent(float fraction) {
    return std::to_string(static_cast<int>(fraction * 100.0F)) + "%";
}

}  // namespace

HOLLYFEN_COMPONENT(QuestPanel);

void QuestPanel::Describe(Fields& fields) {
    fields("slider", slider);
    fields("goalTitle", goalTitle);
    fields("goalText", goalText);
    fields("percentText", percentText);
    fields("questButton", questButton);
}

void QuestPanel::OnStarted() {
    // Saved before the first UpdateView, so that the quest found at the start does not count as
    // new and fill the bar.
    _savedQuest = _quests->GetCurrentQuest();
    UpdateView(_savedQuest, true);
    questButton->onClick.Add(*this, &QuestPanel::OnQuestButtonClicked);
    Signals::Subscribe<QuestUpdatedSignal>(*this, &QuestPanel::OnQuestUpdated);
    Signals::Subscribe<QuestCompletedSignal>(*this, &QuestPanel::OnQuestCompleted);
    Signals::Subscribe<BonusSpinStartedSignal>(*this, [this] { _spinUnderWay = true; });
    Signals::Subscribe<BonusSpinCompletedSignal>(*this, &QuestPanel::OnSpinCompleted);
    // The map's show releases the button, whichever way it was opened.
    Signals::Subscribe<QuestRewardedSignal>(*this, [this] { questButton->SetInteractable(true); });
    questButton->GetNode().SetActive(_quests->GetCurrentQuestNumber() > 0);
}

void QuestPanel::OnQuestUpdated(const QuestUpdatedSignal& signal) {
    UpdateView(signal.quest, false);
}

void QuestPanel::UpdateView(const Quest* quest, bool instant) {
    // An earlier bar may still have its reset to 0 ahead, which would wipe out the value set
    // below.
    _bar.Kill();
    if (quest == nullptr) {
        slider->SetValue(1.0F);
        percentText->SetText("100%");
        goalTitle->SetActive(false);
        goalText->GetNode().SetActive(false);
        return;
    }
    goalTitle->SetActive(true);
    goalText->GetNode().SetActive(true);
    float value = std::min(quest->GetProgress(), 1.0F);
    const bool isNew = quest != _savedQuest;
    if (isNew) {
        // A different quest means that the former one is done, so the bar first fills for the old
        // quest. From 0.8 it takes 0.3 s to reach 1, holds it for 1 s and then drops to 0, while
        // the goal's text already describes the new quest.
        value = 1.0F;
        _savedQuest = quest;
    }
    // Only a value that does not fall is animated; a fall, or the first view, is set in one step.
    if (value < slider->Value() || instant) {
        slider->SetValue(value);
    } else {
        const Sequence bar(*this);
        bar.Append(slider->TweenTo(value, BarTime).SetEase(Ease::OutSine)).AppendInterval(FullBarPause);
        if (isNew) {
            bar.AppendCallback([this] {
                slider->SetValue(0.0F);
                percentText->SetText("0%");
            });
        }
        _bar = bar;
    }
    percentText->SetText(Percent(value));
    goalText->SetText(quest->GetDescription());
}

void QuestPanel::OnQuestCompleted(const QuestCompletedSignal& signal) {
    _completedQuestId = signal.idx;
    // Until the map has shown this quest's rewards, the button would open it without them, and nothing would release
    // the machine.
    questButton->SetInteractable(false);
    if (signal.quest != nullptr) {
        _currentReward = _quests->ApplyQuestRewards(*signal.quest);
    }
    if (_spinUnderWay) {
        _waitsForSpin = true;
    } else {
        _openWindow = OpenWindow();
    }
}

void QuestPanel::OnSpinCompleted() {
    _spinUnderWay = false;
    // The exchange clears the mark as it reads it, so a held-back map opens once, and a spin that
    // finished no quest opens nothing.
    if (std::exchange(_waitsForSpin, false)) {
        _openWindow = OpenWindow();
    }
}

Task<> QuestPanel::OpenWindow() {
    co_await Delay(MapDelay);
    GetManager<IWindowManager>().Open(WindowsList::SummerQuestMapWindow, {_completedQuestId, _quests->GetQuestData(),
                                                                          _currentReward.value_or(RewardResult())});
    // OnStarted hides the button while the quest number is not above 0, so the first finished
    // quest has to bring it out.
    questButton->GetNode().SetActive(true);
}

void QuestPanel::OnQuestButtonClicked() {
    const Quest* current = _quests->GetCurrentQuest();
    // A quest still under way sends the map to the one before it: with number 3 unfinished it
    // opens at 2, with 3 completed at 3.
    const int k = current == nullptr || !current->IsCompleted() ? 1 : 0;
    GetManager<IWindowManager>().Open(WindowsList::SummerQuestMapWindow,
                                      {_quests->GetCurrentQuestNumber() - k, _quests->GetQuestData()});
}

}  // namespace hollyfen

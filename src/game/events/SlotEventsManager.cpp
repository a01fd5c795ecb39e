/*
 * Picks the slot event that runs now, sets its milestones one after another, and keeps the
 * player's points for them as EventItems in the wallet. ApplyReward adds points for a bet;
 * TryGetRewards spends them and calls NextStage for each milestone reached. Init restores or
 * starts this state before it launches RunSchedule, which replaces expired events in an endless
 * loop. _currentEvent points into _configs, so the list of events must not change while it is in
 * use.
 */
#include "game/events/SlotEventsManager.h"

#include <algorithm>
#include <array>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "game/common/EventSignals.h"
#include "game/common/IAutoSpin.h"
#include "game/common/PlayerProgress.h"
#include "game/common/TavelWallet.h"
#include "game/common/TutorialSignals.h"
#include "game/events/CandyTaleEventManager.h"
#include "game/framework/DataStorage.h"
#include "game/framework/Signals.h"
#include "game/framework/WeightedDraw.h"
#include "game/framework/format/DateTimeExtensions.h"

namespace hollyfen {
namespace {

const ClassEntry savedClasses[] = {
    SavedClass<SlotEventsSaveContainer>("Managers.SlotEventsSaveContainer"),
    SavedClass<SlotEventRewardStageConfig>("Managers.SlotEventRewardStageConfig"),
    SavedClass<SlotEventRewardConfig>("Managers.SlotEventRewardConfig"),
    SavedClass<SlotEventRewardType>("Managers.SlotEventRewardType"),
};

// Raising this makes Resume restart the milestones of every older save; the count of spins is
// kept.
constexpr int SaveVersion = 2;
constexpr auto AbsenceThatRestarts = std::chrono::days(4);
// NextStage adds one before the first milestone is used, so that one runs at step -6 and the
// eighth at step 1.
constexpr int StepBeforeFirst = -7;
constexpr int SpinsToShow = 14;
/// From here on the candy layer shows itself whatever the machine is doing.
constexpr int SpinsToAlwaysShow = 100;

constexpr std::string_view CandyTaleId = "candy_tale";
// The position is the sprite id, so the order must stay. Id 0 is also the answer for no event and
// for one not listed here.
constexpr std::array<std::string_view, 6> EventsBySprite{"playoff",       "gallery_boom", "rock_fest",
                                                         "photo_session", "love_poetry",  CandyTaleId};

// Needs the copy that TryGetRewards has filled in: on a milestone straight from the configuration,
// currentReward is normally still 0.
OwedReward AsOwed(const SlotEventRewardConfig& milestone) {
    switch (milestone.rewardType) {
        case SlotEventRewardType::Money:
            return OwedReward::Currency(TavelCurrencyType::Money, milestone.currentReward);
        case SlotEventRewardType::Energy:
            return OwedReward::Currency(TavelCurrencyType::Energy, milestone.currentReward);
        case SlotEventRewardType::Chest:
            return OwedReward::Chest(milestone.additionalRewardType, milestone.currentReward);
        case SlotEventRewardType::Jewelry:
            return OwedReward::Currency(TavelCurrencyType::Jewelry, milestone.currentReward);
    }
    throw ArgumentError("rewardType");
}

}  // namespace

void SlotEventsSaveContainer::Describe(Fields& fields) {
    fields("currentStageRewards", currentStageRewards);
    fields("currentStage", currentStage);
    fields("currentEventId", currentEventId);
    fields("currentReward", currentReward);
    fields("date", date);
    fields("totalSpins", totalSpins);
    fields("currentStep", currentStep);
    fields("currentVersion", currentVersion);
}

void SlotEventsManager::Init(const std::shared_ptr<SlotEventsSaveContainer>& save) {
    if (save) {
        Resume(*save);
    } else {
        StartNewEvent();
    }
    RunSchedule();
    Signals::Subscribe<SpinStartedSignal>(*this, [this] { ++_totalSpins; });
    Signals::Subscribe<SlotMachineStateSignal>(
        *this, [this](const SlotMachineStateSignal& signal) { _slotState = signal.currentState; });
    Signals::Subscribe<EventBlocked>(*this, [this](const EventBlocked& signal) { _isBlocked = signal.value; });
    Signals::Subscribe<SlotEventsTutorialBlockSignal>(
        *this, [this](const SlotEventsTutorialBlockSignal& signal) { tutorialBlock = signal.value; });
    // Raised last: a SlotEventChangeSignal fired while the milestones start above goes out before
    // it.
    _isInit = true;
}

void SlotEventsManager::Resume(const SlotEventsSaveContainer& save) {
    // A save from another event, or from none, means that the candy layer has begun since, so its
    // items start from zero.
    if (save.currentEventId != CandyTaleId && IsCandyLayerOn()) {
        _dataStorage->PutData(CandyTaleEventManager::ItemsKey, 0);
        Log::Info("[SlotEventsManager][StartNewEvent]CandyTaleEventItems: {}", _candyTale->GetItemsCount());
    }
    _totalSpins = save.totalSpins;
    _currentStep = save.currentStep;
    UpdateCurrentEvent();

    const SlotEventConfig* savedEvent = save.currentEventId ? FindEvent(*save.currentEventId) : nullptr;
    // Both pointers lead into _configs or are null, so a save without an event matches a moment
    // without one. The id cannot tell this week's event from last week's, which is why the absence
    // counts: a save seven days old restarts the same event, one a day old resumes it.
    if (savedEvent != _currentEvent || Clock::Now() - save.date >= AbsenceThatRestarts ||
        save.currentVersion != SaveVersion) {
        RestartMilestones();
        return;
    }
    _currentStage = save.currentStage;
    // The saved stages are used rather than those in _configs, so a changed configuration takes
    // effect only when the milestones restart.
    _stageRewards = save.currentStageRewards;
    _currentReward = save.currentReward;
}

const SlotEventConfig* SlotEventsManager::FindEvent(std::string_view eventId) const {
    const auto found = std::ranges::find(_configs.eventConfigs, eventId, &SlotEventConfig::eventId);
    return found == _configs.eventConfigs.end() ? nullptr : &*found;
}

bool SlotEventsManager::IsCandyLayerOn() const {
    return _candyTale && _candyTale->IsEventActive();
}

void SlotEventsManager::UpdateCurrentEvent() {
    // The candy layer goes before the weekly schedule. Its end date of MaxValue stands for no end:
    // HasEnd answers false, and the wait in RunSchedule never sees the date reached.
    if (IsCandyLayerOn()) {
        _currentEvent = FindEvent(CandyTaleId);
        _expiryDate = DateTime::MaxValue();
        return;
    }
    // If nothing matches below, _expiryDate keeps its old value, so TimeLeft means something only
    // while there is a current event.
    _currentEvent = nullptr;
    const DateTime now = Clock::Now();
    for (const SlotEventConfig& event : _configs.eventConfigs) {
        const DateTime start = GetLastDate(now, event.startDay, 0) + event.startTime;
        // The event ends a minute short of its full length: 48 hours from Friday 10:00 last until
        // Sunday 09:59. Where two events overlap, the first in the list wins.
        const DateTime end = start + std::chrono::hours(event.durationHours) - 1min;
        if (start <= now && now <= end) {
            _currentEvent = &event;
            _expiryDate = end;
            return;
        }
    }
}

void SlotEventsManager::StartNewEvent() {
    UpdateCurrentEvent();
    if (_currentEvent != nullptr) {
        RestartMilestones();
    }
}

void SlotEventsManager::RestartMilestones() {
    // Points left over from the last event are lost here, before the first new milestone is set.
    _wallet->SetCurrency(TavelCurrencyType::EventItems, 0);
    _stageRewards = _configs.rewardStages;
    _currentStep = StepBeforeFirst;
    _currentStage = -1;
    NextStage();
}

void SlotEventsManager::NextStage() {
    // Cleared first, so that both early returns below leave no milestone. That hides the window
    // and stops the loop in TryGetRewards.
    _currentReward.reset();
    if (_stageRewards.empty()) {
        return;
    }
    // With three stages the calls go through 0, 1, 2, 2, 2 and so on.
    _currentStage = std::clamp(_currentStage + 1, 0, static_cast<int>(_stageRewards.size()) - 1);
    auto candidates = _stageRewards[static_cast<std::size_t>(_currentStage)].rewards;
    // Only this copy is thinned out. A reward that cannot be collected now stays in _stageRewards
    // and may be drawn when the stage repeats.
    std::erase_if(candidates, [this](const SlotEventRewardConfig& reward) { return !CanCollectReward(reward); });
    if (TotalWeight(candidates, &SlotEventRewardConfig::chance) <= 0) {
        return;
    }
    _currentReward = *DrawWeighted(candidates, &SlotEventRewardConfig::chance);
    // The step goes on rising while the last stage repeats, so formulas that use it keep changing.
    // It stays put when no milestone could be drawn.
    ++_currentStep;
    Signals::Fire<SlotEventChangeSignal>();
}

bool SlotEventsManager::CanCollectReward(const SlotEventRewardConfig& reward) const {
    // Asked only at the draw; a milestone that is already set is not tested again.
    switch (reward.rewardType) {
        case SlotEventRewardType::Chest:
            return _collection && _collection->AnySetUnlocked();
        case SlotEventRewardType::Jewelry:
            return _secretRoom->RoomAvailable();
        default:
            return true;
    }
}

Task<> SlotEventsManager::RunSchedule() {
    // Starting an event sets EventItems to zero, so the loop holds back until the wallet reports
    // that it is updated.
    co_await WaitUntil([this] { return _wallet->walletUpdated; });
    while (true) {
        // Without an event this passes at once, and the delay below makes the loop look for a new
        // one about once a second.
        co_await WaitUntil([this] { return _currentEvent == nullptr || Clock::Now() >= _expiryDate; });
        _currentEvent = nullptr;
        co_await Delay(1s);
        StartNewEvent();
    }
}

int SlotEventsManager::CurrentEventSpriteId() const {
    if (_currentEvent == nullptr) {
        return 0;
    }
    const auto* const found = std::ranges::find(EventsBySprite, _currentEvent->eventId);
    return found == EventsBySprite.end() ? 0 : static_cast<int>(found - EventsBySprite.begin());
}

TimeSpan SlotEventsManager::TimeLeft() const {
    return _expiryDate - Clock::Now();
}

bool SlotEventsManager::HasEnd() const {
    return _currentEvent != nullptr && _expiryDate != DateTime::MaxValue();
}

int SlotEventsManager::ActivityReward() const {
    return _currentEvent != nullptr ? _currentEvent->RewardFor(SlotEventActivityType::Event) : 0;
}

bool SlotEventsManager::CanShowWindow() const {
    if (_currentEvent == nullptr || !_currentReward) {
        return false;
    }
    // Enough spins on the candy layer skip the scripted spins, the time left and the state of the
    // machine, but not the need for an event and a milestone above.
    if (IsCandyLayerOn() && _totalSpins >= SpinsToAlwaysShow) {
        return true;
    }
    return ScriptedSpinsOver() && TimeLeft() > TimeSpan::Zero() && _totalSpins >= SpinsToShow &&
           !IsSlotMachineBlocking();
}

bool SlotEventsManager::IsSlotMachineBlocking() const {
    // An event that is already active is not held back by a spin, auto spin or block; these only
    // keep an inactive one from starting.
    return !_isActive &&
           (_slotState == SlotMachineState::Spinning || (_spinButton && _spinButton->AutoSpin()) || _isBlocked);
}

bool SlotEventsManager::IsEventActive() {
    // CanShowWindow still reads the previous _isActive here, so the answer depends on the last
    // call, and asking changes the state.
    _isActive = _wasWindowShown && CanShowWindow();
    return _isActive;
}

std::vector<ReachedMilestone> SlotEventsManager::TryGetRewards() {
    std::vector<ReachedMilestone> reached;
    // One large gain can reach several milestones: 250 points against costs of 100, 120 and 150
    // reach two and leave 30.
    while (_currentReward) {
        const int cost = _currentReward->GetEventPoints(_currentStep);
        if (_wallet->GetCurrency(TavelCurrencyType::EventItems) < cost) {
            break;
        }
        // A copy, because NextStage replaces _currentReward. Cost and reward are fixed on it
        // before the step moves on.
        SlotEventRewardConfig milestone = *_currentReward;
        milestone.currentEventPoints = cost;
        milestone.currentReward = milestone.GetReward(_currentStep);
        _wallet->Decrease(TavelCurrencyType::EventItems, cost);
        reached.push_back({milestone, OwedRewards::Note(AsOwed(milestone))});
        NextStage();
    }
    return reached;
}

void SlotEventsManager::ApplyReward(SlotEventActivityType activityType, int bet) {
    // IsEventActive also guarantees that _currentEvent is set for the next line. Points for the
    // Event activity are not added here; ActivityReward gives their rate.
    if (IsEventActive() && activityType != SlotEventActivityType::Event) {
        // The product is worked out as a BigInteger, since a bet of 2,000,000 at 2,000 points
        // would not fit into an int.
        _wallet->Increase(TavelCurrencyType::EventItems, BigInteger(bet) * _currentEvent->RewardFor(activityType));
    }
}

std::shared_ptr<Record> SlotEventsManager::GetSaveContainer() {
    auto save = std::make_shared<SlotEventsSaveContainer>();
    save->currentStageRewards = _stageRewards;
    save->currentStage = _currentStage;
    if (_currentEvent != nullptr) {
        save->currentEventId = _currentEvent->eventId;
    }
    save->currentReward = _currentReward;
    // Resume measures the player's absence from this moment.
    save->date = Clock::Now();
    save->totalSpins = _totalSpins;
    save->currentStep = _currentStep;
    save->currentVersion = SaveVersion;
    return save;
}

}  // namespace hollyfen

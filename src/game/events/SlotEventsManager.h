#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/async/Task.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SlotSignals.h"
#include "game/events/SlotEventConfigs.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/ISaveable.h"
#include "game/framework/OwedRewards.h"

namespace hollyfen {

class CandyTaleEventManager;
class CollectionProgress;
class DataStorage;
class IAutoSpin;
class TavelWallet;

struct SlotEventsSaveContainer final : Record {
    std::vector<SlotEventRewardStageConfig> currentStageRewards;
    int currentStage = 0;
    std::optional<std::string> currentEventId;
    std::optional<SlotEventRewardConfig> currentReward;
    DateTime date;
    int totalSpins = 0;
    int currentStep = 0;
    int currentVersion = 0;

    void Describe(Fields& fields) override;
};

/// A milestone whose points have been spent. Whoever credits it strikes off `debt`; otherwise the next start pays it.
struct ReachedMilestone : SlotEventRewardConfig {
    OwedRewards::Debt debt;
};

/// Runs the slot event, whose milestones are bought with event points, and counts the main machine's spins.
class SlotEventsManager final : public SpinProgress, public SlotEventsProgress, public ISaveable {
public:
    explicit SlotEventsManager(SlotEventConfigs configs) : _configs(std::move(configs)) {}

    /// Resumes the saved event, or starts one. Needs the other managers to be registered.
    void Init(const std::shared_ptr<SlotEventsSaveContainer>& save);
    bool IsInit() const override { return _isInit; }

    int TotalSpins() const override { return _totalSpins; }

    /// Null between events.
    const SlotEventConfig* CurrentEventConfig() const { return _currentEvent; }
    bool IsCurrentEvent(std::string_view eventId) const override {
        return _currentEvent != nullptr && _currentEvent->eventId == eventId;
    }
    /// Which picture the event's symbol has; 0 for an event that has none of its own.
    int CurrentEventSpriteId() const;
    TimeSpan TimeLeft() const;
    /// Whether an event runs that ends at a time: the candy layer's lasts as long as the layer does.
    bool HasEnd() const;
    /// Event points per unit of bet for three event symbols, while the candy layer is off.
    int ActivityReward() const;

    bool CanShowWindow() const override;
    /// The event runs only once its window has been seen in this run. From then on a busy machine does not hide it.
    bool IsEventActive();
    bool WasWindowShown() const { return _wasWindowShown; }
    void SetWasWindowShown(bool shown) { _wasWindowShown = shown; }

    /// The milestone aimed at; null once the event is completed.
    const SlotEventRewardConfig* GetCurrentReward() const { return _currentReward ? &*_currentReward : nullptr; }
    bool IsEventCompleted() const { return !_currentReward; }
    int CurrentStep() const { return _currentStep; }
    void SetCurrentStep(int step) { _currentStep = step; }

    /// Spends event points on every milestone they cover, and returns those, oldest first, for the caller to pay.
    std::vector<ReachedMilestone> TryGetRewards();
    /// Adds the event points of a raid or a dressing, while the event is active.
    void ApplyReward(SlotEventActivityType activityType, int bet);

    std::shared_ptr<Record> GetSaveContainer() override;

    /// Set while the tutorial's hint about the event is up.
    bool tutorialBlock = false;

private:
    void Resume(const SlotEventsSaveContainer& save);
    void UpdateCurrentEvent();
    void StartNewEvent();
    void RestartMilestones();
    void NextStage();
    Task<> RunSchedule();
    const SlotEventConfig* FindEvent(std::string_view eventId) const;
    bool CanCollectReward(const SlotEventRewardConfig& reward) const;
    bool IsCandyLayerOn() const;
    bool IsSlotMachineBlocking() const;

    SlotEventConfigs _configs;
    const SlotEventConfig* _currentEvent = nullptr;
    DateTime _expiryDate;
    std::vector<SlotEventRewardStageConfig> _stageRewards;
    std::optional<SlotEventRewardConfig> _currentReward;
    int _currentStage = 0;
    int _currentStep = 0;
    int _totalSpins = 0;
    bool _isInit = false;
    bool _wasWindowShown = false;
    bool _isActive = false;
    bool _isBlocked = false;
    SlotMachineState _slotState = SlotMachineState::Idle;

    GameManagerReference<TavelWallet> _wallet;
    GameManagerReference<DataStorage> _dataStorage;
    GameManagerReference<CandyTaleEventManager> _candyTale;
    GameManagerReference<CollectionProgress> _collection;
    GameManagerReference<RoomProgress> _secretRoom;
    GameManagerReference<IAutoSpin> _spinButton;
};

}  // namespace hollyfen

#pragma once

#include <optional>

#include "core/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/common/QuestRecords.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class Button;
class Label;
class Quest;
class QuestSystem;
class Slider;
struct QuestCompletedSignal;
struct QuestUpdatedSignal;

/// The bonus window's strip for the summer quest under way. It pays a finished quest at once, and opens the quest
/// map once the spin that finished it is over.
class QuestPanel final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    void UpdateView(const Quest* quest, bool instant);
    void OnQuestUpdated(const QuestUpdatedSignal& signal);
    void OnQuestCompleted(const QuestCompletedSignal& signal);
    void OnSpinCompleted();
    Task<> OpenWindow();
    void OnQuestButtonClicked();

    Ref<Slider> slider;
    Ref<Node> goalTitle;
    Ref<Label> goalText;
    Ref<Label> percentText;
    Ref<Button> questButton;

    std::optional<RewardResult> _currentReward;
    int _completedQuestId = 0;
    const Quest* _savedQuest = nullptr;
    bool _spinUnderWay = false;
    bool _waitsForSpin = false;
    Task<> _openWindow;
    Tween _bar;
    GameManagerReference<QuestSystem> _quests;
};

}  // namespace hollyfen

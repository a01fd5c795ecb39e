#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "game/events/bonusslot/BonusSlotMachineConfig.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class Button;
class Label;
class QuestSystem;

/// The bonus machine's bet: a base that grows with the summer quest reached, times a step that the player picks.
class BonusSlotBetPanel final : public Component {
public:
    void Describe(Fields& fields) override;

    std::int64_t CurrentBet() const;
    int CurrentLevel() const;

    void IncreaseBet();
    void DecreaseBet();

private:
    void OnCreated() override;
    void UpdateText() const;
    void OnQuestCompleted();

    Ref<Label> text;
    Ref<Button> increaseBetButton;
    Ref<Button> decreaseBetButton;

    BonusSlotMachineConfig _config;
    int _multipliersStep = 0;
    bool _isSpinning = false;
    GameManagerReference<QuestSystem> _quests;
};

}  // namespace hollyfen

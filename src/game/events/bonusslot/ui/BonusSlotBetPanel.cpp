/*
 * Keeps the player's bet step and shows the bet that follows from it, the machine's config and the
 * current quest number. The two buttons move the step within the list of multipliers, and the spin
 * signals lock them while a spin is under way. The bet is computed on each request, so a change of
 * quest needs only a redraw of the text.
 */
#include "game/events/bonusslot/ui/BonusSlotBetPanel.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/BonusSlotSignals.h"
#include "game/events/bonusslot/BonusPayout.h"
#include "game/events/bonusslot/QuestSystem.h"
#include "game/events/bonusslot/SummerQuestManager.h"
#include "game/framework/Signals.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(BonusSlotBetPanel);

void BonusSlotBetPanel::Describe(Fields& fields) {
    fields("text", text);
    fields("increaseBetButton", increaseBetButton);
    fields("decreaseBetButton", decreaseBetButton);
}

void BonusSlotBetPanel::OnCreated() {
    _config = GetManager<SummerQuestManager>().MachineConfig();
    UpdateText();
    increaseBetButton->onClick.Add(*this, &BonusSlotBetPanel::IncreaseBet);
    decreaseBetButton->onClick.Add(*this, &BonusSlotBetPanel::DecreaseBet);
    Signals::Subscribe<QuestCompletedSignal>(*this, &BonusSlotBetPanel::OnQuestCompleted);
    Signals::Subscribe<BonusSpinStartedSignal>(*this, [this] { _isSpinning = true; });
    Signals::Subscribe<BonusSpinCompletedSignal>(*this, [this] { _isSpinning = false; });
    Signals::Subscribe<QuestUpdatedSignal>(*this, &BonusSlotBetPanel::UpdateText);
}

int BonusSlotBetPanel::CurrentLevel() const {
    return _quests ? _quests->GetCurrentQuestNumber() : 0;
}

std::int64_t BonusSlotBetPanel::CurrentBet() const {
    return BonusBet(_config, CurrentLevel(), _multipliersStep);
}

void BonusSlotBetPanel::IncreaseBet() {
    if (_isSpinning) {
        return;
    }
    // With three multipliers the step stops at 2. An empty list gives 0 - 1 = -1, which the inner
    // max lifts to 0; the cast comes before the subtraction because an unsigned size would wrap.
    _multipliersStep = std::min(_multipliersStep + 1, std::max(static_cast<int>(_config.betMultipliers.size()) - 1, 0));
    UpdateText();
}

void BonusSlotBetPanel::DecreaseBet() {
    if (_isSpinning) {
        return;
    }
    _multipliersStep = std::max(_multipliersStep - 1, 0);
    UpdateText();
}

void BonusSlotBetPanel::OnQuestCompleted() {
    // Unlike the buttons, this does not wait for the spin to end. The machine keeps its own copy
    // of the bet, so the spin under way is not changed.
    _multipliersStep = 0;
    UpdateText();
}

void BonusSlotBetPanel::UpdateText() const {
    text->SetText(FormatGrouped(CurrentBet()));
}

}  // namespace hollyfen

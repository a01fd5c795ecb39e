/*
 * Runs the quests one at a time, driven by the bonus machine's signals. A spin's start and its win
 * are offered to the current quest, and one that reaches its target is completed and the next
 * started. `_current` marks the place in the line and equals the number of quests once all are
 * done. Rewards are not paid on completion but when `ApplyQuestRewards` is called.
 */
#include "game/events/bonusslot/QuestSystem.h"

#include <algorithm>

#include "core/math/Random.h"
#include "game/common/FeatureGrants.h"
#include "game/common/TavelWallet.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

// Ties each class to its type name in saves. A changed string would no longer match saves that
// carry the old one.
const ClassEntry savedClasses[] = {
    SavedClass<QuestSystemSaveContainer>("SlotMachine.BonusSlotMachine.Quests.QuestSystemSaveContainer"),
    SavedClass<Quest>("SlotMachine.BonusSlotMachine.Quests.Quest"),
    SavedClass<SpinQuest>("SlotMachine.BonusSlotMachine.Quests.SpinQuest"),
    SavedClass<EarnMoneyQuest>("SlotMachine.BonusSlotMachine.Quests.EarnMoneyQuest"),
    SavedClass<EarnMoneyWheelQuest>("SlotMachine.BonusSlotMachine.Quests.EarnMoneyWheelQuest"),
    SavedClass<QuestRewardConfig>("SlotMachine.BonusSlotMachine.Quests.QuestRewardConfig"),
    SavedClass<QuestRewardType>("SlotMachine.BonusSlotMachine.Quests.QuestRewardType"),
};

}  // namespace

QuestSystem::QuestSystem(QuestsConfig config, const std::shared_ptr<QuestSystemSaveContainer>& save)
    : _config(std::move(config)) {
    Signals::Subscribe<BonusSpinStartedSignal>(*this, &QuestSystem::OnSpinStarted);
    Signals::Subscribe<BonusSpinRewardedSignal>(*this, &QuestSystem::OnSpinRewarded);
    Signals::Subscribe<BonusSpinCompletedSignal>(*this, &QuestSystem::OnSpinCompleted);
    if (!save) {
        ResetQuests();
        return;
    }
    _quests = save->quests;
    _puzzle = save->puzzle;
    // With two quests completed and the third open this finds index 2, and the progress in that
    // quest is kept. If none is open the index equals the size, which means a finished line.
    const auto open =
        std::ranges::find_if(_quests, [](const auto& quest) { return quest->IsActive() || !quest->IsCompleted(); });
    StartQuest(static_cast<std::size_t>(open - _quests.begin()));
}

// Replaces the quest objects, so a pointer taken from `GetCurrentQuest` must not be kept across
// this call. A row of unknown type is skipped, and the quests after it move up one place.
void QuestSystem::ResetQuests() {
    _quests.clear();
    for (const QuestConfig& row : _config.quests) {
        if (auto quest = Quest::Create(row)) {
            _quests.push_back(std::move(quest));
        }
    }
    _puzzle.clear();
    StartQuest(0);
}

const Quest* QuestSystem::GetCurrentQuest() const {
    return _current < _quests.size() ? _quests[_current].get() : nullptr;
}

// Accepts an index past the end: nothing is started then, and the signal carries null to tell that
// the line is finished.
void QuestSystem::StartQuest(std::size_t index) {
    _current = index;
    _completesWithSpin = false;
    if (index < _quests.size()) {
        _quests[index]->Start();
    }
    Signals::Fire(QuestUpdatedSignal{GetCurrentQuest()});
}

// Needs a current quest. The completion signal goes out before `_current` moves on, so listeners
// get the finished quest and its own number, which is 0 for the first.
void QuestSystem::CompleteQuest() {
    _quests[_current]->Complete();
    Signals::Fire(QuestCompletedSignal{GetCurrentQuest(), GetCurrentQuestNumber()});
    StartQuest(_current + 1);
}

void QuestSystem::OnSpinStarted() {
    if (GetCurrentQuest() == nullptr || !_quests[_current]->CountSpin()) {
        return;
    }
    // The spin has only begun, so completion waits for `OnSpinCompleted`. With a target of 10, the
    // tenth start sets the flag and fires no update.
    if (GetCurrentQuest()->IsTargetReached()) {
        _completesWithSpin = true;
    } else {
        Signals::Fire(QuestUpdatedSignal{GetCurrentQuest()});
    }
}

void QuestSystem::OnSpinRewarded(const BonusSpinRewardedSignal& win) {
    if (GetCurrentQuest() == nullptr || !_quests[_current]->CountWin(win)) {
        return;
    }
    if (GetCurrentQuest()->IsTargetReached()) {
        // A win completes the quest at once. Any surplus is lost to the next quest: 150 earned
        // toward 100 still leaves that one at 0.
        CompleteQuest();
    } else {
        Signals::Fire(QuestUpdatedSignal{GetCurrentQuest()});
    }
}

void QuestSystem::OnSpinCompleted() {
    // `StartQuest` clears the flag, so a reset during the spin does not complete the first quest
    // of the new line.
    if (_completesWithSpin) {
        CompleteQuest();
    }
}

RewardResult QuestSystem::ApplyQuestRewards(const Quest& quest) {
    RewardResult result;
    for (const QuestRewardConfig& reward : quest.Rewards()) {
        switch (reward.rewardType) {
            case QuestRewardType::Money:
                _wallet->Increase(TavelCurrencyType::Money, reward.amount);
                break;
            case QuestRewardType::Energy:
                _wallet->Increase(TavelCurrencyType::Energy, reward.amount);
                break;
            case QuestRewardType::Photo:
                // With every piece already collected no id is reported, though the reward itself
                // is still added to the result.
                if (const auto piece = AddRandomPiece()) {
                    result.photoRewards.push_back(*piece);
                }
                break;
        }
        result.Add(reward);
    }
    return result;
}

bool QuestSystem::HasPiece(int id) const {
    return std::ranges::find(_puzzle, id) != _puzzle.end();
}

std::optional<int> QuestSystem::AddRandomPiece() {
    std::vector<int> missing = _config.puzzles;
    std::erase_if(missing, [this](int id) { return HasPiece(id); });
    if (missing.empty()) {
        return std::nullopt;
    }
    const int piece = Random::Pick(missing);
    _puzzle.push_back(piece);
    // `missing` was listed before the draw, so a size of 1 means that the puzzle is now full. With
    // pieces 0, 1 and 2 and only 1 missing, drawing it grants the photo.
    if (missing.size() == 1) {
        _photos->GrantPhoto(_config.photoRewardId);
    }
    return piece;
}

// Gifts come from the configuration, not from the quests under way. The puzzle flags follow the
// configured order: ids 0, 1, 2 with only 2 collected give false, false, true.
QuestData QuestSystem::GetQuestData() const {
    QuestData data;
    for (const QuestConfig& row : _config.quests) {
        data.gifts.emplace_back().rewards = row.rewards;
    }
    for (const int id : _config.puzzles) {
        data.questPuzzle.push_back(HasPiece(id));
    }
    return data;
}

std::shared_ptr<Record> QuestSystem::GetSaveContainer() {
    auto save = std::make_shared<QuestSystemSaveContainer>();
    // The container shares the live quest objects, so later progress shows in it too, while the
    // puzzle is a copy.
    save->quests = _quests;
    save->puzzle = _puzzle;
    return save;
}

void QuestSystemSaveContainer::Describe(Fields& fields) {
    fields("quests", quests);
    fields("puzzle", puzzle);
}

}  // namespace hollyfen

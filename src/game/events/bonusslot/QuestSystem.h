#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/events/bonusslot/Quest.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/ISaveable.h"

namespace hollyfen {

class PhotoGrants;
class TavelWallet;

struct QuestSystemSaveContainer final : Record {
    std::vector<std::shared_ptr<Quest>> quests;
    std::vector<int> puzzle;

    void Describe(Fields& fields) override;
};

/// The summer quest line, played on the bonus machine one quest after another, and the puzzle that it fills.
class QuestSystem final : public IGameManager, public ISaveable {
public:
    QuestSystem(QuestsConfig config, const std::shared_ptr<QuestSystemSaveContainer>& save);

    const QuestsConfig& Config() const { return _config; }
    /// The ids of the pieces collected.
    const std::vector<int>& Puzzle() const { return _puzzle; }

    /// Null when the line is finished.
    const Quest* GetCurrentQuest() const;
    /// The number of quests when the line is finished.
    int GetCurrentQuestNumber() const { return static_cast<int>(_current); }
    /// The line and the puzzle as the quest map takes them.
    QuestData GetQuestData() const;

    /// Pays a completed quest. The quest panel calls it on `QuestCompletedSignal`, and shows the result on the map.
    RewardResult ApplyQuestRewards(const Quest& quest);

    /// Starts the line over from the configuration, with an empty puzzle.
    void ResetQuests();

    std::shared_ptr<Record> GetSaveContainer() override;

private:
    void StartQuest(std::size_t index);
    void CompleteQuest();
    void OnSpinStarted();
    void OnSpinRewarded(const BonusSpinRewardedSignal& win);
    void OnSpinCompleted();
    bool HasPiece(int id) const;
    std::optional<int> AddRandomPiece();

    QuestsConfig _config;
    std::vector<std::shared_ptr<Quest>> _quests;
    std::vector<int> _puzzle;
    std::size_t _current = 0;
    /// The spin under way is the last that the quest asks for.
    bool _completesWithSpin = false;
    GameManagerReference<TavelWallet> _wallet;
    GameManagerReference<PhotoGrants> _photos;
};

}  // namespace hollyfen

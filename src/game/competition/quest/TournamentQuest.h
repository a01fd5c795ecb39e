#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/wire/Tournament.h"
#include "game/common/QuestRecords.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class DataStorage;
class PhotoGrants;
class TavelWallet;

struct TournamentQuestConfig {
    void Describe(Fields& fields);

    /// Each track is in rising order of points.
    std::map<Tournament, std::vector<TournamentQuestGift>> gifts;
    std::map<Tournament, PuzzleConfig> puzzles;
};

/// The track of gifts that tournament points climb, and the picture puzzle that its pieces fill.
class TournamentQuest final : public IGameManager {
public:
    explicit TournamentQuest(TournamentQuestConfig config);

    /// Takes up the stored progress on that kind's track. A started track keeps its kind until `ResetQuest`.
    void StartQuest(Tournament kind);
    void ResetQuest();

    /// Marks the gifts that the points reach, and returns those that are new. It pays nothing.
    std::vector<TournamentQuestGift> UpdateGiftsStatus();
    RewardResult ApplyRewardResult(const std::vector<TournamentQuestGift>& gifts);
    void AddPuzzle(int id);

    QuestData GetQuestData() const;
    /// How far the points are from the last gift reached to the next, from 0 to 1.
    float GetProgress() const;
    /// The first gift not yet collected, or the number of gifts.
    int GetCurrentGiftIndex() const;
    int GetMaxPoints() const;
    const PuzzleConfig& Puzzles() const { return _puzzles; }
    const std::vector<int>& CurrentPuzzle() const { return _currentPuzzle; }

private:
    void Pay(const QuestRewardConfig& reward, RewardResult& result);
    std::optional<int> DrawMissingPiece() const;
    bool Owns(int piece) const;

    GameManagerReference<DataStorage> _dataStorage;
    GameManagerReference<TavelWallet> _wallet;
    GameManagerReference<PhotoGrants> _photoManager;
    TournamentQuestConfig _config;
    std::vector<TournamentQuestGift> _gifts;
    PuzzleConfig _puzzles;
    std::vector<int> _currentPuzzle;
    bool _hasTrack = false;
    bool _questStarted = false;
};

/// The figure on the quest bar: the points, and those at which the next gift is reached, or the last gift's once all
/// are behind.
std::string QuestFigure(int points, const std::vector<TournamentQuestGift>& gifts);

}  // namespace hollyfen

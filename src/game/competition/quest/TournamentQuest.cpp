/*
 * Tracks how far tournament points have climbed a list of gifts, and pays those gifts, puzzle
 * pieces included. `StartQuest` must come first: it copies one kind's track from the config and
 * marks what storage says was reached. `UpdateGiftsStatus` then finds the newly reached gifts, and
 * `ApplyRewardResult` pays the list it is given. The last gift index and the puzzle pieces are
 * stored as they change, under keys that don't name the kind, so `ResetQuest` has to come between
 * two tournaments.
 */
#include "game/competition/quest/TournamentQuest.h"

#include <algorithm>
#include <utility>

#include "core/math/Random.h"
#include "game/common/FeatureGrants.h"
#include "game/common/TavelWallet.h"
#include "game/framework/DataStorage.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr const char* GiftIdxKey = "GiftIdxKey";
constexpr const char* PuzzleKey = "PuzzleKey";
constexpr int NoGift = -1;

// Returns a copy, so marking gifts as collected leaves the config untouched; a kind without an
// entry gives an empty value.
template <class Value>
Value EntryOrEmpty(const std::map<Tournament, Value>& table, Tournament kind) {
    const auto entry = table.find(kind);
    return entry == table.end() ? Value{} : entry->second;
}

}  // namespace

TournamentQuest::TournamentQuest(TournamentQuestConfig config) : _config(std::move(config)) {}

void TournamentQuest::StartQuest(Tournament kind) {
    if (std::exchange(_questStarted, true)) {
        return;
    }
    _hasTrack = _config.gifts.contains(kind);
    _gifts = EntryOrEmpty(_config.gifts, kind);
    _puzzles = EntryOrEmpty(_config.puzzles, kind);

    const int lastReached = _dataStorage->TryGetData(GiftIdxKey, NoGift);
    for (int index = 0; TournamentQuestGift & gift : _gifts) {
        // With a stored index of 1, gifts 0 and 1 are marked; with `NoGift`, which is -1, none
        // are.
        gift.collected = index++ <= lastReached;
    }
    _currentPuzzle.clear();
    if (lastReached != NoGift) {
        _currentPuzzle = _dataStorage->TryGetData<std::vector<int>>(PuzzleKey).value_or(std::vector<int>());
    }
}

// Clears the storage and permits a new start; the gifts and pieces in memory stay until
// `StartQuest` replaces them.
void TournamentQuest::ResetQuest() {
    _dataStorage->PutData(GiftIdxKey, NoGift);
    _dataStorage->PutData(PuzzleKey, nullptr);
    _questStarted = false;
}

std::vector<TournamentQuestGift> TournamentQuest::UpdateGiftsStatus() {
    if (!_hasTrack) {
        return {};
    }
    const BigInteger points = _wallet->GetCurrency(TavelCurrencyType::TournamentPoints);
    std::vector<TournamentQuestGift> reached;
    int lastReached = NoGift;
    // Stops at the first gift out of reach, which is why the track must be in rising order. With
    // gifts at 100, 200 and 300 and 250 points, index 1 is stored; if the first was already
    // collected, only the second is returned.
    for (TournamentQuestGift& gift : _gifts) {
        if (points < gift.pointsRequired) {
            break;
        }
        ++lastReached;
        if (!std::exchange(gift.collected, true)) {
            reached.push_back(gift);
        }
    }
    _dataStorage->PutData(GiftIdxKey, lastReached);
    return reached;
}

RewardResult TournamentQuest::ApplyRewardResult(const std::vector<TournamentQuestGift>& gifts) {
    RewardResult result;
    for (const TournamentQuestGift& gift : gifts) {
        for (const QuestRewardConfig& reward : gift.rewards) {
            Pay(reward, result);
        }
    }
    return result;
}

void TournamentQuest::Pay(const QuestRewardConfig& reward, RewardResult& result) {
    result.Add(reward);
    if (reward.rewardType != QuestRewardType::Photo) {
        const bool isMoney = reward.rewardType == QuestRewardType::Money;
        _wallet->Increase(isMoney ? TavelCurrencyType::Money : TavelCurrencyType::Energy, reward.amount);
        return;
    }
    // For photos the amount is a number of pieces. If one piece is missing and the amount is 3,
    // the first draw completes the puzzle and grants the photo, and the second finds nothing and
    // ends the payment.
    for (int count = 0; count < reward.amount; ++count) {
        const std::optional<int> piece = DrawMissingPiece();
        if (!piece) {
            return;
        }
        AddPuzzle(*piece);
        result.photoRewards.push_back(*piece);
        if (_currentPuzzle.size() == _puzzles.puzzlesId.size()) {
            _photoManager->GrantPhoto(_puzzles.photoId);
        }
    }
}

std::optional<int> TournamentQuest::DrawMissingPiece() const {
    std::vector<int> missing = _puzzles.puzzlesId;
    std::erase_if(missing, [this](int piece) { return Owns(piece); });
    return missing.empty() ? std::nullopt : std::optional(Random::Pick(missing));
}

bool TournamentQuest::Owns(int piece) const {
    return std::ranges::find(_currentPuzzle, piece) != _currentPuzzle.end();
}

// Doesn't check for duplicates. `Pay` passes only missing pieces, and its test for a full puzzle
// by size relies on that.
void TournamentQuest::AddPuzzle(int id) {
    _currentPuzzle.push_back(id);
    _dataStorage->PutData(PuzzleKey, _currentPuzzle);
}

QuestData TournamentQuest::GetQuestData() const {
    QuestData data{.gifts = _gifts};
    // The flags follow the order of the puzzle's ids, not the order in which pieces were won.
    for (const int piece : _puzzles.puzzlesId) {
        data.questPuzzle.push_back(Owns(piece));
    }
    return data;
}

float TournamentQuest::GetProgress() const {
    if (!_hasTrack) {
        return 0.0F;
    }
    const int points = _wallet->GetCurrency(TavelCurrencyType::TournamentPoints).ToInt32();
    int previous = 0;
    for (const TournamentQuestGift& gift : _gifts) {
        if (gift.pointsRequired > points) {
            // With gifts at 100 and 200, 150 points give (150 - 100) / (200 - 100) = 0.5.
            return static_cast<float>(points - previous) / static_cast<float>(gift.pointsRequired - previous);
        }
        previous = gift.pointsRequired;
    }
    return 1.0F;
}

int TournamentQuest::GetCurrentGiftIndex() const {
    return static_cast<int>(std::ranges::find(_gifts, false, &TournamentQuestGift::collected) - _gifts.begin());
}

int TournamentQuest::GetMaxPoints() const {
    int highest = 0;
    for (const TournamentQuestGift& gift : _gifts) {
        highest = std::max(highest, gift.pointsRequired);
    }
    return highest;
}

void TournamentQuestConfig::Describe(Fields& fields) {
    fields("gifts", gifts);
    fields("puzzles", puzzles);
}

// With gifts at 100 and 200, 150 points show 150 and 200, and 900 points show 900 and 200. Without
// gifts the second number is 0.
std::string QuestFigure(int points, const std::vector<TournamentQuestGift>& gifts) {
    int next = 0;
    for (const TournamentQuestGift& gift : gifts) {
        next = gift.pointsRequired;
        if (gift.pointsRequired > points) {
            break;
        }
    }
    return Translate("Tournament/QuestFigure", FormatGrouped(points), FormatGrouped(next));
}

}  // namespace hollyfen

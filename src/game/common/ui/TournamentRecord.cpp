/*
 * Fills leaderboard rows from plain values, in two kinds: TournamentRecord, which can also show
 * prizes, and TournamentQualification, which has none. Init writes the player's data first and
 * touches the prizes only if rewards are given. SetPlayer is a separate step that swaps the
 * background for the player's own row.
 */
#include "game/common/ui/TournamentRecord.h"

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/PlayerProgress.h"
#include "game/common/RewardItem.h"
#include "game/common/TournamentUtils.h"
#include "game/common/ui/PlacePrizes.h"
#include "game/framework/format/FormatExtensions.h"

namespace hollyfen {
void TournamentRecord::Describe(Fields& fields) {
    fields("playerName", playerName);
    fields("scoreText", scoreText);
    fields("playerPlace", playerPlace);
    fields("moneyAmount", moneyAmount);
    fields("energyAmount", energyAmount);
    fields("photoAmount", photoAmount);
    fields("energyItem", energyItem);
    fields("photoItem", photoItem);
    fields("moneyItem", moneyItem);
    fields("chests", chests);
    fields("maxScore", maxScore);
    fields("bg", bg);
    fields("playerSprite", playerSprite);
    fields("avatar", avatar);
}

// Counts the listed photos that are still locked and caps the result at `photoCount`. With a count
// of 3 and five ids of which two are locked, it gives 2; with all unlocked, or no ids, it gives 0.
int TournamentRecord::PhotosToGrant(const RewardItem& rewards, const PhotoProgress& photos) {
    const auto missing =
        std::ranges::count_if(rewards.photoId, [&photos](int id) { return !photos.IsPhotoUnlocked(id); });
    return std::min(rewards.photoCount, static_cast<int>(missing));
}

void TournamentRecord::Init(int place, int score, Sprite avatarSprite, std::string_view name, const RewardItem* rewards,
                            bool checkContainSprites) {
    avatar->SetSprite(avatarSprite);
    // With a `maxScore` of 100, a score of 130 is shown as 100; at 0 or below there is no cap.
    scoreText->SetText(std::to_string(maxScore > 0 ? std::min(score, maxScore) : score));
    playerPlace->SetText(place == TournamentUtils::NoRank ? "-" : std::to_string(place));
    playerName->SetText(std::string(name));
    if (rewards == nullptr) {
        return;
    }
    moneyAmount->SetText(FormatPrizeThousands(rewards->moneyAmount));
    energyAmount->SetText(std::to_string(rewards->energyAmount));
    energyItem->SetActive(rewards->energyAmount > 0);
    // The full count is shown when the check is off or no photo manager is available.
    const int photos =
        checkContainSprites && _photoManager ? PhotosToGrant(*rewards, *_photoManager) : rewards->photoCount;
    photoItem->SetActive(photos > 0);
    photoAmount->SetText(std::to_string(photos));
    // Not every row's template has a money item, so it is tested first; the amount label is
    // written either way.
    if (moneyItem) {
        moneyItem->SetActive(rewards->moneyAmount > 0);
    }
    // The last argument is false as well when there is no collection manager, which is tested
    // before it is used.
    ShowPlaceChest(chests, rewards->chestId, _cardCollectonManager && _cardCollectonManager->AnySetUnlocked());
}

void TournamentRecord::SetPlayer() {
    // Init leaves `bg` alone, so the two calls may come in either order, and a row once marked
    // stays marked.
    bg->SetSprite(playerSprite);
}

HOLLYFEN_COMPONENT(TournamentRecord);

namespace {

/// A leaderboard row without prizes: place, face, name and score.
class TournamentQualification final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("playerName", playerName);
        fields("scoreText", scoreText);
        fields("playerPlace", playerPlace);
        fields("avatar", avatar);
        fields("bg", bg);
        fields("playerSprite", playerSprite);
    }

    // Unlike the row with prizes, this one shows the score without a cap.
    void Init(int place, int score, Sprite avatarSprite, std::string_view name) const {
        avatar->SetSprite(avatarSprite);
        scoreText->SetText(std::to_string(score));
        playerPlace->SetText(place == TournamentUtils::NoRank ? "-" : std::to_string(place));
        playerName->SetText(std::string(name));
    }

    void SetPlayer() const { bg->SetSprite(playerSprite); }

private:
    Ref<Label> playerName;
    Ref<Label> scoreText;
    Ref<Label> playerPlace;
    Ref<Image> avatar;
    Ref<Image> bg;
    Sprite playerSprite;
};

HOLLYFEN_COMPONENT(TournamentQualification);

}  // namespace

}  // namespace hollyfen

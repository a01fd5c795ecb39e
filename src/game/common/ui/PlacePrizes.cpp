/*
 * Fills a final place's prize tiles from its reward and hides those with nothing to pay. The chest
 * follows its own rule: ShowPlaceChest matches the reward's chest id against the kind that each
 * node's position stands for.
 */
#include "game/common/ui/PlacePrizes.h"

#include <string>

#include "engine/ui/Label.h"
#include "game/common/PlayerProgress.h"
#include "game/common/RewardItem.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr int GoldenChest = 2;
constexpr int DiamondChest = 3;

}  // namespace

void ShowPlaceChest(const std::vector<Ref<Node>>& chests, int chestId, bool collectionShown) {
    for (std::size_t index = 0; index < chests.size(); ++index) {
        // The kind comes from the position alone: chestId 3 hides the first node and shows the
        // second, and an id that is neither 2 nor 3 hides both.
        const int kind = index == 0 ? GoldenChest : DiamondChest;
        chests[index]->SetActive(collectionShown && chestId == kind);
    }
}

void PlacePrizes::Describe(Fields& fields) {
    fields("money", money);
    fields("moneyAmount", moneyAmount);
    fields("energy", energy);
    fields("energyAmount", energyAmount);
    fields("photo", photo);
    fields("photoAmount", photoAmount);
    fields("chests", chests);
}

void PlacePrizes::Show(const RewardItem& reward, int photos) {
    money->SetActive(reward.moneyAmount > 0);
    moneyAmount->SetText(FormatGrouped(reward.moneyAmount));
    energy->SetActive(reward.energyAmount > 0);
    energyAmount->SetText(FormatGrouped(reward.energyAmount));
    photo->SetActive(photos > 0);
    photoAmount->SetText("×" + std::to_string(photos));
    // The collection is tested before it is asked, so without one no chest shows.
    ShowPlaceChest(chests, reward.chestId, _collection && _collection->AnySetUnlocked());
}

HOLLYFEN_COMPONENT(PlacePrizes);

}  // namespace hollyfen

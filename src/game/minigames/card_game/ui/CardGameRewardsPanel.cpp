/*
 * Writes the four sums of a list of cards into their labels, working them out afresh on each call.
 */
#include "game/minigames/card_game/ui/CardGameRewardsPanel.h"

#include "engine/ui/Label.h"
#include "game/minigames/card_game/CardGameRules.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(CardGameRewardsPanel);

void CardGameRewardsPanel::Describe(Fields& fields) {
    fields("energyReward", energyReward);
    fields("moneyReward", moneyReward);
    fields("chestReward", chestReward);
    fields("activationReward", activationReward);
    fields("energyItem", energyItem);
    fields("moneyItem", moneyItem);
    fields("chestItem", chestItem);
    fields("activationItem", activationItem);
    fields("hideZero", hideZero);
}

// An empty list is valid and shows zeros, which is how a new game clears the panel. With
// `hideZero` an item disappears at 0 and returns once its sum is positive; without it, the items'
// visibility is left alone.
void CardGameRewardsPanel::UpdateValues(const CardGameCards& cards) const {
    const auto show = [this](Node& item, Label& text, const BigInteger& sum) {
        text.SetText(sum.ToString());
        if (hideZero) {
            item.SetActive(sum > 0);
        }
    };
    const CardGameWinnings winnings = CardGameWinnings::Sum(cards);
    show(*energyItem, *energyReward, winnings.energy);
    show(*moneyItem, *moneyReward, winnings.money);
    show(*chestItem, *chestReward, winnings.chests);
    show(*activationItem, *activationReward, winnings.jewelry);
}

}  // namespace hollyfen

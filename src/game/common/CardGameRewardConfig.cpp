/*
 * Ties the five concrete card classes to tagged names and describes their fields. The chest card
 * adds a field of its own and then hands over to the shared description.
 */
#include "game/common/CardGameRewardConfig.h"

namespace hollyfen {
namespace {

const ClassEntry taggedClasses[] = {
    TaggedClass<CardGameEnergyRewardConfig>("CardGame.CardGameEnergyRewardConfig"),
    TaggedClass<CardGameMoneyRewardConfig>("CardGame.CardGameMoneyRewardConfig"),
    TaggedClass<CardGameActivationRewardConfig>("CardGame.CardGameActivationRewardConfig"),
    TaggedClass<CardGameChestRewardConfig>("CardGame.CardGameChestRewardConfig"),
    TaggedClass<CardGameLoseRewardConfig>("CardGame.CardGameLoseRewardConfig"),
};

}  // namespace

void CardGameRewardConfig::Describe(Fields& fields) {
    fields("chance", chance);
    fields("amount", amount);
}

void CardGameChestRewardConfig::Describe(Fields& fields) {
    fields("chestId", chestId);
    // This override replaces the base one, so without the call a chest card's chance and amount
    // would go undescribed.
    fields.Inherited<CardGameRewardConfig>(*this);
}

}  // namespace hollyfen

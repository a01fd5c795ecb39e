/*
 * Describes the fields of the collection's sets and cards, and checks their values. The check
 * takes the sets one by one, reporting each problem under its row and field, and then hands the
 * weights of all the cards over together.
 */
#include "game/common/CollectionConfig.h"

#include "core/Errors.h"
#include "game/framework/config/ConfigCheck.h"

namespace hollyfen {

void CollectionConfig::CardSet::Describe(Fields& fields) {
    fields("id", id);
    fields("cards", cards);
    fields("collectionRewards", collectionRewards);
    fields("nameAlias", nameAlias);
    fields("spriteAlias", spriteAlias);
    fields("conditionName", conditionName);
    fields("dropWeight", dropWeight);
    fields("roomId", roomId);
}

void CollectionConfig::CardData::Describe(Fields& fields) {
    fields("id", id);
    fields("localId", localId);
    fields("spriteAlias", spriteAlias);
    fields("dropWeight", dropWeight);
}

void CollectionConfig::Describe(Fields& fields) {
    fields("cardSets", cardSets);
    fields("cardData", cardData);
}

/// Completing a set pays the energy of its first reward, as its last card is granted.
void CollectionConfig::Check(ConfigCheck& check) {
    for (std::size_t index = 0; index < cardSets.size(); ++index) {
        CardSet& set = cardSets[index];
        const std::string rewards = ConfigCheck::Row("cardSets", index, "collectionRewards");
        check.NotEmpty(rewards, set.collectionRewards);
        // An empty list has just been reported by the check above, and front() on it would be
        // undefined.
        if (!set.collectionRewards.empty()) {
            try {
                // The result is dropped, as the call only tests whether the amount can be read as
                // a number. A FormatError becomes a refusal that quotes the text, so the loop
                // still reaches the sets after it.
                static_cast<void>(set.collectionRewards.front().Amount());
            } catch (const FormatError&) {
                check.Refuse(rewards + "[0].amount",
                             fmt::format("\"{}\" is not a number", set.collectionRewards.front().amount));
            }
        }
        check.NotNegative(ConfigCheck::Row("cardSets", index, "dropWeight"), set.dropWeight);
    }
    check.Weights("cardData", cardData, &CardData::dropWeight, "dropWeight");
}

}  // namespace hollyfen

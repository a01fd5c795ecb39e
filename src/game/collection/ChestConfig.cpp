/*
 * Names the fields of the chest configuration and checks what opening a chest relies on: that
 * chests exist, that the three fixed ids are among them, and that card amounts can be read as
 * numbers. Problems are reported to `ConfigCheck` with the place where they occur.
 */
#include "game/collection/ChestConfig.h"

#include <algorithm>

#include "core/Errors.h"
#include "game/framework/config/ConfigCheck.h"

namespace hollyfen {

void ChestConfig::ChestReward::Describe(Fields& fields) {
    fields("id", id);
    fields("nameAlias", nameAlias);
    fields("priceFormula", priceFormula);
    fields("spriteAlias", spriteAlias);
    fields("rewards", rewards);
}

void ChestConfig::Describe(Fields& fields) {
    fields("chestData", chestData);
}

/// A chest's cards are counted only as it opens, after it was paid for.
void ChestConfig::Check(ConfigCheck& check) const {
    check.NotEmpty("chestData", chestData);
    // The wooden, golden and diamond chests are given by id all over the game.
    for (const int id : {1, 2, 3}) {
        // An empty list is left to the check above, so that it is not also reported as three
        // missing chests.
        if (std::ranges::find(chestData, id, &ChestReward::id) == chestData.end() && !chestData.empty()) {
            check.Refuse("chestData", fmt::format("has no chest of id {}", id));
        }
    }
    for (std::size_t chest = 0; chest < chestData.size(); ++chest) {
        const auto& rewards = chestData[chest].rewards;
        for (std::size_t index = 0; index < rewards.size(); ++index) {
            // Drawing a chest reads the amounts of `Card` entries alone, so the others are not
            // tested.
            if (rewards[index].type != Meta::RewardType::Card) {
                continue;
            }
            try {
                // The number itself is dropped; the call is made for the `FormatError` that it
                // throws on unreadable text.
                static_cast<void>(rewards[index].Amount());
            } catch (const FormatError&) {
                check.Refuse(fmt::format("{}.{}", ConfigCheck::Row("chestData", chest),
                                         ConfigCheck::Row("rewards", index, "amount")),
                             fmt::format("\"{}\" is not a number of cards", rewards[index].amount));
            }
        }
    }
}

}  // namespace hollyfen

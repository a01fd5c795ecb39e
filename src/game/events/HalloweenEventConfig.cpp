#include "game/events/HalloweenEventConfig.h"

#include <algorithm>

#include "game/framework/config/ConfigCheck.h"

namespace hollyfen {
namespace {

/// A photo for each of the two girls, then the one of both.
constexpr std::size_t PhotoCount = 3;

}  // namespace

void HalloweenEventConfig::Cloth::Describe(Fields& fields) {
    fields("alias", alias);
    fields("disabledAlias", disabledAlias);
}

void HalloweenEventConfig::Girl::Describe(Fields& fields) {
    fields("clothes", clothes);
    fields("phrase", phrase);
}

void HalloweenEventConfig::Describe(Fields& fields) {
    fields("clothes", clothes);
    fields("girls", girls);
    fields("photoId", photoId);
    fields("chestDropChance", chestDropChance);
    fields("productId", productId);
}

/// The masquerade reads a piece's chest chance by the number collected, a photo by its girl, and a piece by its id,
/// and hands out only pieces that some girl wears: a list too short for that would end the game mid-event.
void HalloweenEventConfig::Check(ConfigCheck& check) const {
    check.NotEmpty("clothes", clothes);
    check.NotEmpty("girls", girls);
    if (girls.empty()) {
        return;
    }
    if (chestDropChance.size() < clothes.size()) {
        check.Refuse("chestDropChance",
                     fmt::format("has {} entries, fewer than the {} clothes", chestDropChance.size(), clothes.size()));
    }
    if (photoId.size() < std::max(PhotoCount, girls.size())) {
        check.Refuse("photoId",
                     fmt::format("has {} entries, and needs one for each girl and one of both", photoId.size()));
    }
    std::vector<bool> worn(clothes.size(), false);
    for (std::size_t girl = 0; girl < girls.size(); ++girl) {
        const auto& pieces = girls[girl].clothes;
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            const int piece = pieces[index];
            if (piece < 0 || static_cast<std::size_t>(piece) >= clothes.size()) {
                check.Refuse(fmt::format("{}[{}]", ConfigCheck::Row("girls", girl, "clothes"), index),
                             fmt::format("is {}, which is not a piece of clothes", piece));
            } else {
                worn[static_cast<std::size_t>(piece)] = true;
            }
        }
    }
    for (std::size_t piece = 0; piece < worn.size(); ++piece) {
        if (!worn[piece]) {
            check.Refuse(ConfigCheck::Row("clothes", piece),
                         "is worn by none of the girls, so it can never be awarded");
        }
    }
}

}  // namespace hollyfen

/*
 * Holds the album's stateless choices: which page opens first, how a reward line is formatted and
 * how photos are ordered.
 */
#include "game/collection/AlbumRules.h"

#include <algorithm>

#include <fmt/core.h>

namespace hollyfen {

AlbumPage FirstAlbumPage(bool collectionUnlocked, bool anyOfferCollected) {
    if (collectionUnlocked) {
        return AlbumPage::CardSets;
    }
    return anyOfferCollected ? AlbumPage::Weekly : AlbumPage::PremiumPhotos;
}

std::string SetRewardText(const std::string& first, Color color, const std::string& second) {
    return fmt::format("{} <color=#{:02X}{:02X}{:02X}{:02X}>{}", first, ChannelByte(color.r), ChannelByte(color.g),
                       ChannelByte(color.b), ChannelByte(color.a), second);
}

std::vector<ReceivedPhoto> OrderPremiumPhotos(std::vector<ReceivedPhoto> photos) {
    std::ranges::stable_sort(photos, [](const ReceivedPhoto& left, const ReceivedPhoto& right) {
        // Presence of a time is compared before its value, so two photos without one count as
        // equal and the stable sort keeps their given order. Times 5, none, 9 come out as 9, 5,
        // none.
        if (left.grantTicks.has_value() != right.grantTicks.has_value()) {
            return left.grantTicks.has_value();
        }
        return left.grantTicks.has_value() && *left.grantTicks > *right.grantTicks;
    });
    return photos;
}

}  // namespace hollyfen

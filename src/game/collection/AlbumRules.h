#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/math/Color.h"

namespace hollyfen {

/// The album's pages, in the order of their tabs.
enum class AlbumPage { CardSets = 0, Weekly = 1, PremiumPhotos = 2 };

/// The card sets while the collection is open; else the weekly pictures once an offer was bought; else the photos.
AlbumPage FirstAlbumPage(bool collectionUnlocked, bool anyOfferCollected);

/// The card view's reward line: the first part, then the amount's part in the given colour. The colour tag stays open.
std::string SetRewardText(const std::string& first, Color color, const std::string& second);

/// A photo of a chat, as the premium page orders it.
struct ReceivedPhoto {
    int messageId = 0;
    /// The grant's time; none for a photo that has not been received.
    std::optional<std::int64_t> grantTicks;
};

/// The received photos first, newest first; then those still missing, in their configured order.
std::vector<ReceivedPhoto> OrderPremiumPhotos(std::vector<ReceivedPhoto> photos);

}  // namespace hollyfen

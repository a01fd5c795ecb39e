#pragma once

#include <string>
#include <vector>

#include "core/records/Fields.h"
#include "game/common/Reward.h"

namespace hollyfen {

enum class InteractableOfferType { Location = 0, SecretRoom = 1 };

/// One item of an offer. A free one has an id too.
struct ButtonConfig {
    std::string productId;
    bool isFree = false;
    std::vector<Reward> rewards;

    void Describe(Fields& fields);
};

struct InteractableGirlConfig {
    /// The upper button, then the lower one.
    std::vector<ButtonConfig> buttonsConfig;

    void Describe(Fields& fields);
};

/// A one-day sale of a few items, with a photo for buying them all.
struct InteractableOffer {
    /// Also the data storage key of the offer's end.
    std::string offerName;
    std::string windowKey;
    /// Every item's id contains it, and no other offer's.
    std::string packNamePrefix;
    int packItemsAmount = 0;
    int photoId = 0;
    std::vector<InteractableGirlConfig> girlsConfigs;

    void Describe(Fields& fields);
};

/// The configuration "InteractableOffersConfig": one chain of offers for each type.
struct InteractableOffersConfig {
    std::vector<InteractableOffer> locationInteractableOffers;
    std::vector<InteractableOffer> secretRoomInteractableOffers;

    void Describe(Fields& fields);
};

}  // namespace hollyfen

/*
 * Keeps the player's ledger of watched videos and bought products, which grows through signals and
 * is copied from and into the save container. Other code asks it whether a product was bought, and
 * it announces the first purchase.
 */
#include "game/shop/PlayerMetaProgress.h"

#include <algorithm>

#include "game/common/ShopSignals.h"
#include "game/framework/Signals.h"
#include "game/server/ads/VideoAd.h"

namespace hollyfen {
namespace {

const ClassEntry savedClasses[] = {
    SavedClass<PlayerMetaProgressSaveContainer>("Managers.PlayerMetaProgressSaveContainer"),
};

}  // namespace

PlayerMetaProgress::PlayerMetaProgress(const std::shared_ptr<PlayerMetaProgressSaveContainer>& save) {
    if (save) {
        _ledger = *save;
    }
    Signals::Subscribe<VideoAd::OnAdCompleted>(*this, [this] { ++_ledger.totalVideoWatched; });
    Signals::Subscribe<InAppPurchasedSignal>(*this, &PlayerMetaProgress::RecordPurchase);
    Signals::Subscribe<SetVideosCheatSignal>(
        *this, [this](const SetVideosCheatSignal& cheat) { SetTotalVideoWatched(cheat.videos); });
}

bool PlayerMetaProgress::IsProductPurchased(std::string_view productId) const {
    return std::ranges::find(PurchasedIapProductsList(), productId) != PurchasedIapProductsList().end();
}

void PlayerMetaProgress::RecordPurchase(const InAppPurchasedSignal& purchase) {
    // Must be read before the id is added, as the purchase itself makes the player a payer. The
    // signal goes out after that, so its listeners already find the product in the ledger.
    const bool isFirst = !IsPayer();
    _ledger.purchasedIapProductsList.push_back(purchase.product.id);
    if (isFirst) {
        Signals::Fire<FirstPurchaseCompletedSignal>();
    }
}

std::shared_ptr<Record> PlayerMetaProgress::GetSaveContainer() {
    // Gives a copy, so later purchases and videos do not change a container already handed out.
    return std::make_shared<PlayerMetaProgressSaveContainer>(_ledger);
}

void PlayerMetaProgressSaveContainer::Describe(Fields& fields) {
    fields.Property("TotalVideoWatched", totalVideoWatched);
    fields.Property("PlayerSessionCount", playerSessionCount);
    fields("PurchasedIapProductsList", purchasedIapProductsList);
}

}  // namespace hollyfen

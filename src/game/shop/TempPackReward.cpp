/*
 * Pays out the currency, chest and photo rewards of a pack and names their fields for records.
 * Each `GetReward` looks up its manager when it runs, so a reward holds plain data. Each subtype's
 * `Describe` lists its own entries and then calls on the base for `amount`.
 */
#include "game/shop/TempPackReward.h"

#include "game/common/FeatureGrants.h"
#include "game/common/PlayerProgress.h"
#include "game/common/ShopSignals.h"
#include "game/common/TavelWallet.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"

namespace hollyfen {

void TempPackCurrencyReward::GetReward(bool /*isHandleAnimation*/) const {
    // Without a wallet manager the currency is skipped and the pack's other rewards can still be
    // paid.
    if (auto* wallet = ManagersHolder::TryGetManager<TavelWallet>()) {
        wallet->Increase(currencyType, amount);
    }
}

void TempPackCurrencyReward::Describe(Fields& fields) {
    fields("currencyType", currencyType);
    fields.Inherited<TempPackReward>(*this);
}

void TempPackChestReward::GetReward(bool isHandleAnimation) const {
    if (!GetManager<CollectionProgress>().AnySetUnlocked()) {
        return;
    }
    const Action showChests = GetManager<ChestGrants>().OpenChest(chestId, amount, {}, isHandleAnimation);
    // The action is handed on by signal, so a listener has to be subscribed before the reward is
    // granted.
    if (isHandleAnimation) {
        Signals::Fire(ChestAnimationSignal{showChests});
    }
}

void TempPackChestReward::Describe(Fields& fields) {
    fields("chestId", chestId);
    // No member stands behind the three manager entries, since `GetReward` finds what it needs
    // itself.
    fields.ManagerReference("_collectionManager", "Meta.CardCollectionManager");
    fields.ManagerReference("_chestRewardManager", "Meta.ChestRewardManager");
    fields.ManagerReference("_signalSystem", "GamesCore.ISignalSystem");
    fields.Inherited<TempPackReward>(*this);
}

void TempPackPhotoReward::GetReward(bool /*isHandleAnimation*/) const {
    GetManager<PhotoGrants>().GrantPhoto(photoId);
}

void TempPackPhotoReward::Describe(Fields& fields) {
    fields("photoId", photoId);
    fields.ManagerReference("_photoManager", "PhotoManager");
    fields.Inherited<TempPackReward>(*this);
}

void TempPackReward::Describe(Fields& fields) {
    fields("amount", amount);
}

}  // namespace hollyfen

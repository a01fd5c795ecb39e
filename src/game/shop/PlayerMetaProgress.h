/*
 * Keeps purchases and play counts in one ledger record, lets callers read and set the counters,
 * and hands out a container for the save. Purchases come in through the private `RecordPurchase`,
 * and questions about them are answered from the list of product ids.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/Fields.h"
#include "game/common/PlayerProgress.h"
#include "game/framework/ISaveable.h"
#include "game/framework/ManagersHolder.h"

namespace hollyfen {

struct InAppPurchasedSignal;

struct PlayerMetaProgressSaveContainer final : Record {
    int totalVideoWatched = 0;
    int playerSessionCount = 0;
    std::vector<std::string> purchasedIapProductsList;

    void Describe(Fields& fields) override;
};

/// The payer ledger: what was ever bought, how many rewarded videos were watched, and how often the game started.
class PlayerMetaProgress final : public PayerProgress, public ISaveable {
public:
    explicit PlayerMetaProgress(const std::shared_ptr<PlayerMetaProgressSaveContainer>& save);

    int TotalVideoWatched() const { return _ledger.totalVideoWatched; }
    void SetTotalVideoWatched(int videos) { _ledger.totalVideoWatched = videos; }

    int PlayerSessionCount() const override { return _ledger.playerSessionCount; }
    void SetPlayerSessionCount(int sessions) { _ledger.playerSessionCount = sessions; }

    /// One product id for each purchase, oldest first.
    const std::vector<std::string>& PurchasedIapProductsList() const { return _ledger.purchasedIapProductsList; }
    // Payer status has no flag of its own but follows from the list: empty means false, and a
    // single id is enough for true.
    bool IsPayer() const override { return !PurchasedIapProductsList().empty(); }
    bool IsProductPurchased(std::string_view productId) const;

    std::shared_ptr<Record> GetSaveContainer() override;

private:
    void RecordPurchase(const InAppPurchasedSignal& purchase);

    // Held by value, so the setters change this member and not the container passed to the
    // constructor.
    PlayerMetaProgressSaveContainer _ledger;
};

}  // namespace hollyfen

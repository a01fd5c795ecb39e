/*
 * Follows purchases from the store's answer to what they leave behind: balances, signals, the
 * ledger's record and, for the shipped products, who pays them out. Some tests raise the store's
 * completion event with hand-made data to reach odd payouts and receipts; others buy through the
 * store itself. The last one compares the shipped configs with the store's catalogue.
 */
#include "game/common/InappShopConfig.h"
#include "game/common/ShopSignals.h"
#include "game/framework/formulas/BigIntegerExtensions.h"
#include "game/server/ads/VideoAd.h"
#include "game/shop/InteractableOffersConfig.h"
#include "game/shop/PartyForThreeConfig.h"
#include "game/shop/TempPack.h"
#include "support/game/PlayerTest.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

using PurchasePathTest = PlayerTest;

TEST_F(PurchasePathTest, CreditsEverySoundPayoutAndSkipsTheRest) {
    using enum PayoutType;
    const auto& ended = Listen<IapEndedSignal>();
    // The first two payouts, one not a currency and one of an unknown currency, are each logged as
    // an error and skipped. Names match in any case, a formula outranks the quantity (10*3 gives
    // 30, not 1), and fractions are dropped (2.9 gives 2). The purchase still ends as a success.
    Store::Current().onPurchaseComplete.Raise({.payouts = {{Item, "Money", 5},
                                                           {Currency, "Doubloons", 5},
                                                           {Currency, "energy", 1, "10*3"},
                                                           {Currency, "MONEY", 2.9}}});
    EXPECT_EQ(Balance(TavelCurrencyType::Energy), 30);
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 2);
    EXPECT_EQ(TakeErrors().size(), 2U);
    EXPECT_THAT(ended, ElementsAre(FieldsAre(true)));
}

TEST_F(PurchasePathTest, AnOrderIdInTheReceiptReplacesTheTransactionId) {
    const auto& purchases = Listen<InAppPurchasedSignal>();
    // The first "GPA." followed by a digit wins: "GPA.x" is passed over and "GPA.12-34" is taken
    // before "GPA.5". The last receipt has no such id, so the transaction's own stays.
    for (const auto& [receipt, id] :
         {std::pair{R"(GPA.x "GPA.12-34",GPA.5)", "GPA.12-34"}, {"GPA.7", "GPA.7"}, {"GPA-1 GPA.", "own"}}) {
        Store::Current().onPurchaseComplete.Raise({.receipt = receipt, .transactionId = "own"});
        EXPECT_EQ(purchases.back().transactionId, id);
    }
}

TEST_F(PurchasePathTest, ACancelledPurchaseCreditsNothing) {
    const auto& ended = Listen<IapEndedSignal>();
    Store::Current().InitiatePurchase("com.velkor.hollyfen.energy1");
    DesktopStoreFront::Current().Answer(false);
    // The end is signalled for a cancelled purchase too, carrying false.
    EXPECT_THAT(ended, ElementsAre(FieldsAre(false)));
    EXPECT_TRUE(Logged("IAP purchase failed: product=Energy reason=UserCancelled"));
    EXPECT_EQ(Balance(TavelCurrencyType::Energy), 0);
    EXPECT_FALSE(metaProgress.IsPayer());
}

TEST_F(PurchasePathTest, TheLedgerKeepsPurchasesAndVideosAndAnnouncesOnlyTheFirstPurchaseEver) {
    const auto& firsts = Listen<FirstPurchaseCompletedSignal>();
    Buy("outofenergy");
    // Sets the count to 39; the completed ad below makes it 40.
    Signals::Fire(SetVideosCheatSignal{39});
    Signals::Fire<VideoAd::OnAdCompleted>();
    metaProgress.SetPlayerSessionCount(4);

    // Saves the ledger and builds a new one from what was saved, as a restart would. The purchase
    // after it must count as the second, so no further first-purchase signal may come.
    const auto& ledger =
        ManagersHolder::Create<PlayerMetaProgress>(Quit<PlayerMetaProgressSaveContainer>(metaProgress));
    Buy("outofenergy");
    EXPECT_EQ(firsts.size(), 1U);
    EXPECT_EQ(ledger.PurchasedIapProductsList().size(), 2U);
    EXPECT_TRUE(ledger.IsProductPurchased("com.velkor.hollyfen.outofenergy"));
    EXPECT_EQ(ledger.TotalVideoWatched(), 40);
    EXPECT_EQ(ledger.PlayerSessionCount(), 4);
}

TEST_F(PurchasePathTest, EveryShippedProductHasExactlyOnePayer) {
    // A product is paid either by the store, through its payouts, or by the window that sells it,
    // never by both. Energy packs are bought here to see the store pay; the ids gathered below
    // must have no payouts.
    const auto shop = ShippedConfig<InappShopConfig>(InappShopConfig::ConfigName);
    for (const auto& pack : shop.energyItems) {
        const BigInteger before = Balance(TavelCurrencyType::Energy);
        // Buy takes the short name, the part after the last dot. The balance grows from pack to
        // pack, so each one is checked by the difference it makes.
        Buy(pack.productId.substr(pack.productId.rfind('.') + 1));
        EXPECT_EQ(Balance(TavelCurrencyType::Energy) - before, ParseExpression(pack.amountFormula, 1));
    }

    std::vector<std::string> paidByWindows;
    for (const auto& pack : shop.currencyItems) {
        paidByWindows.push_back(pack.productId);
        // The last argument is the level: at level 14 the coins must still fit a 32-bit integer,
        // as 24000000*14 = 336000000 does.
        EXPECT_TRUE(ParseExpression(shop.moneyFormula, pack.amount, pack.amount, 14).FitsInt32());
    }
    for (const auto& pack : ShippedConfig<TempPackConfigs>("TempPacks", ClassTags::Honour).packs) {
        paidByWindows.push_back(pack.purchaseId);
    }
    for (const auto& offer : ShippedConfig<PartyForThreeConfig>(PartyForThreeConfig::ConfigName).offers) {
        paidByWindows.push_back(offer.productId);
    }
    const auto offers = ShippedConfig<InteractableOffersConfig>("InteractableOffersConfig");
    for (const auto* chain : {&offers.locationInteractableOffers, &offers.secretRoomInteractableOffers}) {
        for (const auto& offer : *chain) {
            // Numbering starts at 1, so a packItemsAmount of 3 adds the prefix with 1 and with 2,
            // and no product for item 0.
            for (int item = 1; item < offer.packItemsAmount; ++item) {
                paidByWindows.push_back(offer.packNamePrefix + std::to_string(item));
            }
        }
    }
    for (const std::string& id : paidByWindows) {
        // An id unknown to the store fails here as well, since its window could never sell it.
        const auto product = Store::Current().FindProduct(id);
        EXPECT_TRUE(product && product->payouts.empty()) << id;
    }
}

}  // namespace
}  // namespace hollyfen

/*
 * Checks what the shop pays out and takes in: a free gift once a day, a chest sold for coins, and
 * energy for a video watched to its end. The tests act through the shop's functions, then compare
 * balances, recorded signals and stored dates. Time is moved by hand between the acts, so each
 * check depends on the clock steps before it. The chest cases share one set of signal recordings,
 * counted only after the last case.
 */
#include "core/time/Clock.h"
#include "game/collection/CollectionWindows.h"
#include "game/common/InappShopConfig.h"
#include "game/common/SaveSignals.h"
#include "game/framework/config/ConfigManager.h"
#include "game/server/ads/VideoAd.h"
#include "game/shop/FreeShopGift.h"
#include "game/shop/ShopRewards.h"
#include "support/game/ProgressTest.h"

namespace hollyfen {
namespace {

using enum TavelCurrencyType;
using Outcome = ShopChestPurchase::Outcome;

using ShopRulesTest = ProgressTest;

TEST_F(ShopRulesTest, AFreeGiftPaysOnceADayAndKeepsItsDateAcrossRestarts) {
    const BigInteger coins = GetShopFreeMoney(*configs.TryGetConfig<InappShopConfig>(InappShopConfig::ConfigName),
                                              locations.PlayerLocationLevel());
    ASSERT_GT(coins, 0);
    for (const auto& [gift, currency, amount, key] :
         {std::tuple{FreeShopGift::Money(), Money, coins, FreeShopGift::FreeMoneyNextDateKey},
          std::tuple{FreeShopGift::Energy(), Energy, BigInteger(1), FreeShopGift::FreeEnergyNextDateKey}}) {
        SCOPED_TRACE(key);
        // Read anew in each pass, since the money pass has already moved the clock on by a full
        // day.
        const DateTime start = Clock::Now();
        EXPECT_TRUE(gift.IsAvailable());
        EXPECT_EQ(gift.Take(), amount);
        EXPECT_EQ(Balance(currency), amount);
        EXPECT_EQ(gift.Take(), 0);
        EXPECT_EQ(Balance(currency), amount);

        ReloadStorage();
        EXPECT_EQ(storage.TryGetData<DateTime>(key), start + TimeSpan(24h));
        // One second short of the stored date the gift is still refused; the next second reaches
        // the date exactly and grants it.
        clock.Advance(24h - 1s);
        EXPECT_FALSE(gift.IsAvailable());
        clock.Advance(1s);
        EXPECT_EQ(gift.Take(), amount);
        EXPECT_EQ(Balance(currency), amount * 2);
    }
}

TEST_F(ShopRulesTest, AChestIsSoldOnlyUnlockedAndForEnoughCoins) {
    StubWindows({WindowsList::ChestOpenWindow});
    UnlockCollection();
    const auto& selected = Listen<ShopItemChestSelectedSignal>();
    const auto& bought = Listen<ShopItemChestPurchasedSignal>();
    const auto& saves = Listen<SaveGameSignal>();
    struct Case {
        const char* what;
        bool locked;
        int coins;
        Outcome outcome;
        BigInteger shortfall;
        int coinsLeft;
    };
    // The price is 4000. Locked refuses 5000 coins that would have been enough and reports no
    // shortfall; 3000 leaves 4000 - 3000 = 1000 missing; exactly 4000 buys the chest and empties
    // the wallet.
    const Case cases[] = {
        {"locked", true, 5000, Outcome::Locked, 0, 5000},
        {"short", false, 3000, Outcome::ShortOfCoins, 1000, 3000},
        {"just enough", false, 4000, Outcome::Bought, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        wallet.SetCurrency(Money, test.coins);
        const ShopChestPurchase purchase = BuyShopChest(2, 4000, test.locked);
        EXPECT_EQ(purchase.outcome, test.outcome);
        EXPECT_EQ(purchase.shortfall, test.shortfall);
        EXPECT_EQ(Balance(Money), test.coinsLeft);
    }
    EXPECT_EQ(selected.size(), 1U);
    ASSERT_EQ(bought.size(), 1U);
    EXPECT_EQ(bought[0].id, 2);
    EXPECT_EQ(saves.size(), 1U) << "the cards and the coins taken, before the chest shows them";
    EXPECT_EQ(AwaitWindow(WindowsList::ChestOpenWindow).Get<int>(0), 2);
}

class ShopVideoRulesTest : public ProgressTest {
public:
    ShopVideoRulesTest() { video.Init("key", "unit"); }

    // The second before the tap lets the video get under way, and the 7 seconds after it bring an
    // unskipped one to its end. A failed ASSERT_TRUE returns from this helper only, and the
    // calling test goes on.
    void Watch(Owner& listener, bool toTheEnd) {
        ASSERT_TRUE(StepUntil([this] { return video.IsAdLoaded(); }));
        WatchShopVideoFor(listener, Energy, 1);
        Advance(1s);
        if (!toTheEnd) {
            Tap(Named("skip"));
        }
        Advance(7s);
    }

    VideoAd& video = ManagersHolder::Create<VideoAd>();
};

TEST_F(ShopVideoRulesTest, PaysForAVideoWatchedToTheEndOnlyWhileItsWindowLasts) {
    Owner window;
    Watch(window, false);
    EXPECT_EQ(Balance(Energy), 0);
    // The same owner listens again. A balance of 1 rather than 2 shows that nothing lingered from
    // the skipped video.
    Watch(window, true);
    EXPECT_EQ(Balance(Energy), 1);
    // Heard once: a later video shown by someone else pays it nothing.
    video.Show();
    Advance(8s);
    EXPECT_EQ(Balance(Energy), 1);

    auto gone = std::make_unique<Owner>();
    ASSERT_TRUE(StepUntil([this] { return video.IsAdLoaded(); }));
    WatchShopVideoFor(*gone, Energy, 1);
    // The owner goes while its video is still playing, so the video ends with nobody to pay.
    gone.reset();
    Advance(8s);
    EXPECT_EQ(Balance(Energy), 1);
}

}  // namespace
}  // namespace hollyfen

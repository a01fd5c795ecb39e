/*
 * Feeds the VIP club manager the signals of the game, such as locations, videos, calendar days and
 * purchases, and checks when the club opens and how many points come in. Points reach the wallet,
 * where passing a level's threshold spends them and raises the level. Restarting from a save runs
 * through most tests, because purchases and claims can be cut short and must still count once. The
 * claim tests hand the level's rewards to OwedRewards, which pays what was left unpaid.
 */
#include "game/collection/CollectionWindows.h"
#include "game/collection/vip/VipClubManager.h"
#include "game/common/CollectionSignals.h"
#include "game/common/ShopSignals.h"
#include "game/common/VipSignals.h"
#include "game/server/ads/VideoAd.h"
#include "support/game/ProgressTest.h"
#include "support/game/Rebuild.h"

namespace hollyfen {
namespace {

using enum TavelCurrencyType;
using Gift = VipClubLevelRewardType;

// Small numbers that can be followed by hand. The second location pays 10*2 = 20 and calendar day
// 7 pays 9. From level 1, the next levels cost 100, 200 and 400 points. "coins" and "big" wait for
// the purchase overlay to end, while "pack", with its flag set, is credited at once.
VipClubConfig SmallClub() {
    const std::vector<VipClubLevelReward> rewards{
        {Gift::HotPhoto}, {Gift::Money, 0, 500}, {Gift::Energy, 0, 5}, {Gift::Chest, 1, 2}};
    return {.videoWatchedReward = 2,
            .videoWatchedCount = 29,
            .locationCompletedReward = "10*{0}",
            .levelConfigs = {{50, rewards}, {100}, {200}, {400}},
            .calendarRewards = {{7, 9}},
            .items = {{"coins", 30, false}, {"big", 120, false}, {"pack", 7, true}}};
}

class VipClubTest : public ProgressTest {
public:
    VipClubTest() { club->Init(nullptr); }

    // The save is taken before the old manager is replaced, and the pointer is moved to the new
    // one, which goes on from that save. The wallet is left as it is, so anything credited twice
    // would show in the balance.
    void Restart() {
        const auto save = Saved<VipClubSaveContainer>(*club);
        club = &Rebuild<VipClubManager>(SmallClub());
        club->Init(save);
    }

    void Unlock() const {
        CompleteLocations(1);
        ASSERT_TRUE(club->IsUnlocked());
    }

    // A purchase and the end of its overlay are two signals, so that a test can stop the game
    // between them.
    static void Purchase(std::string productId) { Signals::Fire(InAppPurchasedSignal{{.id = std::move(productId)}}); }
    static void EndOverlay() { Signals::Fire(OnInappPurchaseComplete{}); }

    // Made before the constructor's body runs, which then starts it with no save, as for a new
    // player.
    VipClubManager* club = &ManagersHolder::Create<VipClubManager>(SmallClub());
    const std::vector<VipClubLevelIncreaseAnimationSignal>& celebrated = Listen<VipClubLevelIncreaseAnimationSignal>();
};

TEST_F(VipClubTest, TheFirstLocationOpensItAndOnlyLaterOnesPay) {
    const auto& unlocks = Listen<VipClubUnlockedLocationSignal>();
    EXPECT_FALSE(club->IsUnlocked());
    Unlock();
    EXPECT_EQ(club->CurrentLevel(), 1);
    EXPECT_EQ(Balance(VipPoints), 0);

    CompleteLocations(1);
    // Day 6 is not in the configuration and pays nothing; day 7 pays 9. With 20 for the second
    // location that makes 29, and the first location, which opened the club, adds nothing.
    Signals::Fire(CalendarRewardCollectedSignal{6});
    Signals::Fire(CalendarRewardCollectedSignal{7});
    Restart();
    EXPECT_TRUE(club->IsUnlocked());
    EXPECT_EQ(Balance(VipPoints), 20 + 9);
    EXPECT_EQ(unlocks.size(), 1U);
}

TEST_F(VipClubTest, TheThirtiethVideoOpensIt) {
    const auto& unlocks = Listen<VipClubUnlockedVideoSignal>();
    for (int watched = 1; watched <= 31; ++watched) {
        Signals::Fire(VideoAd::OnAdCompleted{});
        // The configured count is 29 and the club opens on the video after it: closed at 29, open
        // at 30. The 31st must not announce it again.
        EXPECT_EQ(club->IsUnlocked(), watched >= 30);
    }
    EXPECT_EQ(unlocks.size(), 1U);
    EXPECT_EQ(Balance(VipPoints), 3 * 2);
}

TEST_F(VipClubTest, ThePurchaseThatOpensItPaysNoPoints) {
    const auto& unlocks = Listen<VipClubUnlockedPurchaseSignal>();
    EndOverlay();
    EXPECT_FALSE(club->IsUnlocked()) << "an overlay alone is no purchase";

    Purchase("coins");
    // The purchase opens the club when its overlay ends. A second end finds nothing waiting.
    EndOverlay();
    EndOverlay();
    EXPECT_TRUE(club->IsUnlocked());
    EXPECT_EQ(unlocks.at(0).purchaseId, "coins");
    EXPECT_EQ(Balance(VipPoints), 0);
}

TEST_F(VipClubTest, APurchaseThatOpensItDuringItsOverlayStillOpensItAfterAQuit) {
    const auto& unlocks = Listen<VipClubUnlockedPurchaseSignal>();
    Purchase("big");
    // The game quits with the overlay still up. The purchase is kept in the save, and loading it
    // opens the club under the same product.
    Restart();
    EXPECT_TRUE(club->IsUnlocked());
    ASSERT_EQ(unlocks.size(), 1U);
    EXPECT_EQ(unlocks[0].purchaseId, "big");
    EXPECT_EQ(Balance(VipPoints), 0);

    EndOverlay();
    Restart();
    EXPECT_EQ(unlocks.size(), 1U) << "it opens once";
    EXPECT_EQ(Balance(VipPoints), 0);
}

TEST_F(VipClubTest, EachPurchaseIsCreditedOnce) {
    Unlock();
    Purchase("coins");
    Purchase("pack");
    // "pack" has paid its 7 while the 30 for "coins" still wait. The first end of the overlay
    // brings the total to 37, and the second adds nothing.
    EXPECT_EQ(Balance(VipPoints), 7);
    EndOverlay();
    EndOverlay();
    EXPECT_EQ(Balance(VipPoints), 37);

    // With the item chosen and the shop closed before the purchase arrives, the 30 points are
    // credited at once: 37 + 30 = 67. Neither the late end of the overlay nor a restart may add
    // them again.
    Signals::Fire(InappShopItemSelectedSignal{"coins"});
    Signals::Fire(InappShopClosed{});
    Purchase("coins");
    EXPECT_EQ(Balance(VipPoints), 67);
    EndOverlay();
    Restart();
    EXPECT_EQ(Balance(VipPoints), 67);
}

TEST_F(VipClubTest, PointsStillWaitingArePaidQuietlyAtTheNextStart) {
    const auto& quiet = Listen<VipClubLevelIncreaseSignal>();
    Unlock();
    Purchase("pack");
    Purchase("big");
    // The overlay of "big" never ends, so its 120 points are paid on loading: 7 + 120 = 127, less
    // 100 for level 2, leaves 27. The level is told by the quiet signal, with no animation, and
    // the second restart pays nothing more.
    Restart();
    Restart();
    EXPECT_EQ(Balance(VipPoints), 27);
    EXPECT_EQ(quiet.at(0).level, 2);
    EXPECT_TRUE(celebrated.empty());
}

TEST_F(VipClubTest, PointsPassSeveralLevelsAndFillTheBarAtTheTop) {
    Unlock();
    // One gain passes two levels: 310 - 100 - 200 = 10, with a single celebration that names the
    // level reached.
    wallet.Increase(VipPoints, 310);
    ASSERT_EQ(celebrated.size(), 1U);
    EXPECT_EQ(celebrated[0].level, 3);
    EXPECT_EQ(Balance(VipPoints), 10);

    // 10 + 391 = 401 reaches the top level. Its 400 are not spent, as there is no further level to
    // fill the bar for, and later points simply add up.
    wallet.Increase(VipPoints, 391);
    EXPECT_EQ(Balance(VipPoints), 400);
    wallet.Increase(VipPoints, 1000);
    EXPECT_EQ(Balance(VipPoints), 1400);
    EXPECT_EQ(club->CurrentLevel(), 4);
}

TEST_F(VipClubTest, LoadingNeverRaisesTheLevel) {
    Unlock();
    // The manager is stopped before the wallet changes, so it cannot raise the level itself.
    // Loading then finds 150 points at level 1, where 100 would be enough to rise, and cuts them
    // to 99.
    club->EndLifetime();
    wallet.SetCurrency(VipPoints, 150);
    Restart();
    EXPECT_EQ(club->CurrentLevel(), 1);
    EXPECT_EQ(Balance(VipPoints), 99);
}

TEST_F(VipClubTest, AClaimCutShortIsFinishedAtTheNextStart) {
    const auto& opened = Listen<OpenChestsSignal>();
    Unlock();
    UnlockCollection();
    EXPECT_TRUE(club->HasUnclaimedRewards());
    // The whole level is recorded as claimed before its rewards are handed out one by one. Here
    // only the money is paid before the game stops; the photo, energy and chests remain owed.
    club->AllRewardsClaimed(1);
    club->ClaimLevelReward(1, Gift::Money);
    EXPECT_EQ(Balance(Money), 500);
    EXPECT_EQ(Balance(Energy), 0);

    Restart();
    OwedRewards::PayLeftovers();
    EXPECT_FALSE(club->HasUnclaimedRewards());
    // The money was paid before the restart and is not paid again with the rest.
    EXPECT_EQ(Balance(Money), 500);
    EXPECT_EQ(Balance(Energy), 5);
    EXPECT_TRUE(photos.IsPhotoUnlocked(1001));
    EXPECT_EQ(opened.at(0).value, 2);
}

TEST_F(VipClubTest, AChestOpensOnScreenUnlessTheCollectionIsLocked) {
    StubWindows({WindowsList::ChestOpenWindow});
    const auto& opened = Listen<OpenChestsSignal>();
    club->AllRewardsClaimed(1);
    club->ClaimLevelReward(1, Gift::Chest);
    // The chest was claimed while the collection was locked, so it is settled without one.
    // Unlocking afterwards must not bring it back.
    UnlockCollection();
    OwedRewards::PayLeftovers();
    EXPECT_TRUE(opened.empty());

    // A new manager without a save can claim level 1 again, this time with the collection open.
    // The payment of leftovers then adds no second chest.
    VipClubManager later(SmallClub());
    later.AllRewardsClaimed(1);
    later.ClaimLevelReward(1, Gift::Chest);
    OwedRewards::PayLeftovers();
    EXPECT_EQ(opened.size(), 1U);
    EXPECT_TRUE(windows.IsOpen(WindowsList::ChestOpenWindow));
}

}  // namespace
}  // namespace hollyfen

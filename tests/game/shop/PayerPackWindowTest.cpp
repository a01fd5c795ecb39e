/*
 * Opens a temporary pack's window with a lifetime of the test's choosing and follows a purchase
 * through it: store sheet, credit, flying rewards, closing, chest window. The fixture holds its
 * own configs, and a test changes the pack in them before a TempPacksManager is created and told
 * to activate it. Time moves only as the tests step it, so the countdown and the flights can be
 * caught midway.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/collection/CollectionWindows.h"
#include "game/collection/vip/VipClubManager.h"
#include "game/common/CollectionSignals.h"
#include "game/common/ShopSignals.h"
#include "game/common/SlotAnimationManager.h"
#include "game/shop/InteractableOffersManager.h"
#include "game/shop/TempPacksManager.h"
#include "game/shop/ui/packs/PayerPackWindow.h"
#include "game/slot/EnergyManager.h"
#include "support/game/PlayerTest.h"

namespace hollyfen {
namespace {

constexpr std::string_view Key = "PayerPackWindow";

class PayerPackWindowTest : public PlayerTest {
protected:
    // The chest window is defined here because a finished purchase ends by opening it.
    PayerPackWindowTest() {
        ManagersHolder::Create<SlotAnimationManager>();
        ManagersHolder::Create<VipClubManager>(ShippedConfig<VipClubConfig>("VipClubConfig"));
        ManagersHolder::Create<EnergyManager>(EnergyConfig{50, 300, 5});
        DefineWindow(WindowsList::ChestOpenWindow);
    }

    // The lifetime must be written into the pack before configs is handed to the manager. The 1.5
    // s stepped at the end already count against it: a lifetime of 47:59:59 plus 1.5 s leaves the
    // timer at 47:59:59.
    void Open(Seconds lifetime) {
        pack.activityTimeSeconds = static_cast<float>(lifetime.count());
        ManagersHolder::Create<TempPacksManager>(configs, nullptr).ActivatePack(pack.packId, true);
        Advance(1.5s);
    }

    std::string TextOf(std::string_view node) const { return Named(node).GetComponentInChildren<Label>()->Text(); }
    /// As the back key does.
    void GoBack() const { Named(Key).GetComponent<PayerPackWindow>()->Back(); }
    bool CanBuy() const { return Named("buy").GetComponentInChildren<Button>()->IsInteractable(); }

    TempPackConfigs configs = ShippedConfig<TempPackConfigs>("TempPacks", ClassTags::Honour);
    // Refers into configs, so it must be declared after it. The result of find is dereferenced at
    // once, which requires that the shipped configs hold this id.
    TempPackConfig& pack = *std::ranges::find(configs.packs, "NonPayerPack2", &TempPackConfig::packId);
};

TEST_F(PayerPackWindowTest, ShowsThePackForMoreThanADayAndStopsSellingItWhenItRunsOut) {
    Open(47h + 59min + 59s + 1.5s);
    EXPECT_EQ(TextOf("timer"), "47:59:59");
    EXPECT_EQ(TextOf("coins"), "750K");
    EXPECT_EQ(TextOf("energy"), "130");
    EXPECT_FALSE(Named("chest").IsActive());
    // Passes the end of the pack with the window open: it stays, but without its timer and with
    // the buy button disabled.
    Step(48h);
    Advance(1s);
    EXPECT_TRUE(windows.IsOpen(Key));
    EXPECT_FALSE(Named("timerRow").IsActive());
    EXPECT_FALSE(CanBuy());
}

TEST_F(PayerPackWindowTest, APurchaseThatOutlivesThePackPaysItAllAndCannotBeCutShort) {
    UnlockCollection();
    const auto& chests = Listen<OpenChestsSignal>();
    const auto& seen = Listen<OnInappPurchaseComplete>();
    // The pack lives 5 s, yet 1.5 s pass in Open and 10 s more under the store sheet, so the
    // purchase is confirmed after the pack has run out.
    Open(5s);
    Tap(Named("buy"));
    Advance(10s);
    // Going back under the sheet must not close anything, or there would be no confirm to tap
    // next.
    GoBack();
    Tap(Named("confirm"));
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 750'000);
    EXPECT_EQ(Balance(TavelCurrencyType::Energy), 130);
    EXPECT_TRUE(HasPhoto(1104));
    EXPECT_EQ(chests.size(), 1U);
    // The balances are credited at the confirmation, but this signal waits: it is there once the
    // window has closed.
    EXPECT_TRUE(seen.empty());

    Advance(1s);
    // Neither the back key nor the close button ends the window while the rewards are on their
    // way; it closes by itself within the next 5 s.
    GoBack();
    Tap(Named("close"));
    Advance(0.5s);
    EXPECT_TRUE(windows.IsOpen(Key));
    Advance(5s);
    EXPECT_FALSE(windows.IsOpen(Key));
    EXPECT_TRUE(windows.IsOpen(WindowsList::ChestOpenWindow));
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 750'000);
    EXPECT_EQ(seen.size(), 1U);
}

TEST_F(PayerPackWindowTest, AfterACancelledPurchaseThePackIsBoughtOnceAndNotSoldAgainWhileItsRewardsFly) {
    Open(1h);
    Tap(Named("buy"));
    Advance(1s);
    Tap(Named("cancel"));
    Advance(1s);
    EXPECT_TRUE(CanBuy());
    Tap(Named("buy"));
    Advance(1s);
    Tap(Named("confirm"));
    Advance(0.5s);
    EXPECT_FALSE(CanBuy());
    Tap(Named("buy"));
    Advance(6s);
    EXPECT_FALSE(windows.IsOpen(Key));
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 750'000);
}

TEST_F(PayerPackWindowTest, ItsRewardsLeaveTheirTilesAtTheTilesSize) {
    Open(1h);
    // Measured before the purchase, as the size that no flying reward may exceed.
    const float tile = Named("coins").WorldRect().Width();
    Tap(Named("buy"));
    Advance(1s);
    Tap(Named("confirm"));
    Advance(0.5s);
    const Node& flights = Named("flights");
    // ASSERT rather than EXPECT: with no children the loop below would pass without checking
    // anything.
    ASSERT_EQ(flights.ChildCount(), 3);
    for (const Node* item : flights.Children()) {
        EXPECT_LE(item->WorldRect().Width(), tile);
    }
}

TEST_F(PayerPackWindowTest, ItsIconCountsPastADayAndGivesWayToAnOutfitOfferInALocation) {
    // 30 hours, to show that the icon's timer counts hours past 24 instead of turning them into
    // days.
    pack.activityTimeSeconds = 30 * 3600;
    ManagersHolder::Create<TempPacksManager>(configs, nullptr).ActivatePack(pack.packId, false);
    const Node& icons = Show(R"(<Use template="Shop/PackIcons"/>)");
    Advance(1.5s);
    const Node& icon = *icons.Find(pack.packId);
    ASSERT_TRUE(icon.IsActive());
    EXPECT_FALSE(icons.Find("PayerPack1")->IsActive());
    const std::string shown = icons.Find(pack.packId + "Time")->GetComponentInChildren<Label>()->Text();
    // After 1.5 s about 29:59:58 is left; both prefixes are accepted, so the result does not hang
    // on the moment the label was last written.
    EXPECT_TRUE(shown.starts_with("29:59:") || shown.starts_with("30:00:")) << shown;

    // An outfit offer in the location takes the place of the packs while it runs.
    const ButtonConfig item{"hats0", true, {{RewardType::Money, 1000}}};
    const std::optional<InteractableOffersConfig> offers{{{{"hats", "Window", "hats", 1, 1105, {{{item}}}}}, {}}};
    SetProgress(4);
    ManagersHolder::Create<InteractableOffersManager>(nullptr, offers);
    Advance(1.5s);
    // Without a running offer, a hidden icon would prove nothing about the offer taking its place.
    ASSERT_TRUE(GetManager<InteractableOffersManager>().HasActiveOffer(InteractableOfferType::Location));
    EXPECT_FALSE(icon.IsActive());

    // Buying the offer's one listed item ends the offer, and the pack, still within its 30 hours,
    // gets its icon back.
    GetManager<InteractableOffersManager>().AddPurchasedItemId("hats0");
    Advance(1.5s);
    EXPECT_TRUE(icon.IsActive());
}

}  // namespace
}  // namespace hollyfen

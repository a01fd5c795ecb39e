/*
 * Takes a temporary pack's window from its opening to its close, by timeout, purchase or cancel. A
 * test changes the pack's configuration before it calls Open, which builds the manager from it and
 * enters the second location. A purchase pays first, then shows an energy and a coin overlay, and
 * then opens the chest window. The last test uses the same fixture for the wallet counter alone.
 */
#include "core/text/Format.h"
#include "engine/ui/Label.h"
#include "game/collection/CollectionWindows.h"
#include "game/common/CollectionSignals.h"
#include "game/common/SlotAnimationManager.h"
#include "game/framework/FrameworkSignals.h"
#include "game/shop/TempPacksManager.h"
#include "support/game/PlayerTest.h"

namespace hollyfen {
namespace {

constexpr std::string_view Key = "AchievementPackWindow";

class AchievementPackWindowTest : public PlayerTest {
protected:
    AchievementPackWindowTest() {
        ManagersHolder::Create<SlotAnimationManager>();
        DefineWindow(WindowsList::ChestOpenWindow);
        UnlockCollection();
    }

    /// Enters the second location, whose pack lasts so long.
    void Open(Seconds lifetime) {
        pack.activityTimeSeconds = static_cast<float>(lifetime.count());
        ManagersHolder::Create<TempPacksManager>(configs, nullptr);
        ReachLocation(1);
        Signals::Fire<EnterNewLocationSignal>();
        Advance(1.5s);
    }

    std::string TextOf(std::string_view node) const { return Named(node).GetComponentInChildren<Label>()->Text(); }

    // The overlay must still be up after 2.5 seconds, so the tap closes it and not the time.
    void TapThrough(std::string_view overlay) {
        Advance(2.5s);
        EXPECT_TRUE(Named(overlay).IsActive()) << overlay;
        TapAt({});
        EXPECT_TRUE(StepUntil([&] { return !Named(overlay).IsActive(); }));
    }

    TempPackConfigs configs = ShippedConfig<TempPackConfigs>("TempPacks", ClassTags::Honour);
    TempPackConfig& pack = *std::ranges::find(configs.packs, "AchievementPack0", &TempPackConfig::packId);
};

TEST_F(AchievementPackWindowTest, ShowsThePackAndClosesWhenItRunsOut) {
    Open(25h + 5min + 11s);
    // Open has used 1.5 seconds: 25:05:11 becomes 25:05:09.5, shown without the full day and the
    // fraction.
    EXPECT_EQ(TextOf("timer"), "01:05:09");
    EXPECT_EQ(TextOf("coins"), "+" + std::to_string(pack.rewards[0]->amount)) << "written in full";
    Step(26h);
    Advance(1s);
    EXPECT_FALSE(windows.IsOpen(Key));
}

TEST_F(AchievementPackWindowTest, APurchasePaysAtOnceEvenAfterExpiryAndTheShowCannotBeCutShort) {
    auto jewelry = std::make_shared<TempPackCurrencyReward>();
    jewelry->currencyType = TavelCurrencyType::Jewelry;
    jewelry->amount = 3;
    pack.rewards.insert(pack.rewards.begin() + 1, jewelry);
    const auto& chests = Listen<OpenChestsSignal>();
    const auto& opened = Listen<WindowOpenedSignal>();
    // Open uses 1.5 of the 5 seconds, so the pack runs out during the 10 that the store sheet
    // waits.
    Open(5s);
    Tap(Named("buy"));
    Advance(10s);
    Tap(Named("confirm"));
    EXPECT_EQ(Balance(TavelCurrencyType::Money), pack.rewards[0]->amount);
    EXPECT_EQ(Balance(TavelCurrencyType::Jewelry), 3);
    EXPECT_EQ(chests.size(), 1U);

    TapThrough("energyOverlay");
    // The one window opened so far is the pack's own; the chests wait for the coin overlay.
    EXPECT_EQ(opened.size(), 1U);
    TapThrough("coinOverlay");
    Advance(1s);
    EXPECT_FALSE(windows.IsOpen(Key));
    EXPECT_TRUE(windows.IsOpen(WindowsList::ChestOpenWindow));
    EXPECT_EQ(Balance(TavelCurrencyType::Money), pack.rewards[0]->amount);
}

TEST_F(AchievementPackWindowTest, ACancelledPurchaseLetsItClose) {
    Open(1h);
    Tap(Named("buy"));
    Tap(Named("cancel"));
    Tap(Named("close"));
    Advance(1s);
    EXPECT_FALSE(windows.IsOpen(Key));
    EXPECT_TRUE(GetManager<TempPacksManager>().IsAchievementPackActive());
}

using InAppBalanceAnimationTest = AchievementPackWindowTest;

TEST_F(InAppBalanceAnimationTest, TheCounterCountsUntilTheLastPurchasesTimeIsOver) {
    Show(R"(<InAppBalanceAnimation walletViewItem="#money" inAppSubscription="true">
              <Use id="money" template="Slot/CoinCounter" animated="false"/>
            </InAppBalanceAnimation>)");
    StepFrames();
    Buy("coins1");
    Advance(1s);
    Buy("coins1");
    Advance(1s);
    wallet.Increase(TavelCurrencyType::Money, 500);
    // One second after the second purchase the counter does not show the new balance yet; three
    // seconds after it, a change shows at once. The 500 and the 100 make up the whole 600, so
    // these purchases add no coins.
    EXPECT_NE(TextOf("money"), "500 ");
    Advance(2s);
    wallet.Increase(TavelCurrencyType::Money, 100);
    EXPECT_EQ(TextOf("money"), "600 ");
}

}  // namespace
}  // namespace hollyfen

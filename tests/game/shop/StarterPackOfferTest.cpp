#include "game/common/ShopSignals.h"
#include "game/framework/Signals.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

class StarterPackOfferTest : public GameTest {
protected:
    /// Asks for the starter pack the given number of times while another window is open, then closes that window.
    void AskWhileBusy(int times) {
        Play("open SettingsWindow");
        for (int i = 0; i < times; ++i) {
            Signals::Fire<TryShowStarterPackSignal>();
        }
        Play("wait 1 \n expect windows = SettingsWindow \n close SettingsWindow \n until open StarterPackWindow");
    }
};

TEST_F(StarterPackOfferTest, ManyAsksWaitAsOneAndABoughtPackIsNotOfferedAgain) {
    Launch();
    // The guide through the VIP club, which the purchase starts, is another test's.
    Play("set data tEvent_Vip1 true \n until tappable SpinButton");
    AskWhileBusy(3);
    Play(
        "until tappable StarterPackWindow/buy \n tap StarterPackWindow/buy \n until tappable StoreSheet/confirm \n"
        "tap StoreSheet/confirm \n until visible StarterPackWindow/coinOverlay/hint");
    EXPECT_EQ(Get("Money"), "100000");
    EXPECT_EQ(Get("Energy"), "55");
    Play(
        "wait 1.5 \n tap StarterPackWindow/coinOverlay/dim \n until visible StarterPackWindow/energyOverlay/hint \n"
        "wait 1.5 \n tap StarterPackWindow/energyOverlay/dim \n until closed StarterPackWindow \n wait 2");
    // The later asks of the first wait neither reopen it nor wait on.
    EXPECT_EQ(Get("windows"), "SuperBetIsOnWindow");
    Play("close SuperBetIsOnWindow \n wait 1 \n expect visible starterPack = 0");
    Signals::Fire<TryShowStarterPackSignal>();
    Play("wait 1 \n expect windows =");
}

TEST_F(StarterPackOfferTest, ClosingItDuringThePurchaseWaitsForTheStore) {
    Launch();
    Play("until tappable SpinButton");
    AskWhileBusy(1);
    Play(
        "until tappable StarterPackWindow/buy \n tap StarterPackWindow/buy \n until tappable StoreSheet/cancel \n"
        "key Escape \n wait 1 \n expect windows = StarterPackWindow \n tap StoreSheet/cancel \n wait 1 \n"
        "until tappable StarterPackWindow/close \n tap StarterPackWindow/close \n until closed StarterPackWindow \n"
        "expect visible starterPack = 1");
    EXPECT_EQ(Get("Money"), "60000");
}

}  // namespace
}  // namespace hollyfen

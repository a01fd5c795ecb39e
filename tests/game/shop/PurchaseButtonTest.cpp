/*
 * Takes a purchase button from tap to outcome through the desktop store's sheet, online and
 * offline. ShowButton creates the button and counts its callbacks in completions and failures; the
 * tests tap it, answer the sheet through its confirm or cancel node, and compare the counts, the
 * label and the windows that are open.
 */
#include "engine/ui/Label.h"
#include "game/common/ShopSignals.h"
#include "game/common/WindowsList.h"
#include "game/common/ui/InAppPurchaseButton.h"
#include "support/game/PlayerTest.h"

namespace hollyfen {
namespace {

class PurchaseButtonTest : public PlayerTest {
protected:
    PurchaseButtonTest() { DefineWindow(WindowsList::ConnectionLostWindow); }

    // The attributes are pasted into the tag as they are. A button that should start offline needs
    // the device set offline before this call, since the frames stepped here already let it
    // settle.
    InAppPurchaseButton& ShowButton(std::string_view attributes = {}) {
        auto& button = Show(fmt::format("<PurchaseButton {}/>", attributes)).Require<InAppPurchaseButton>();
        button.Init("com.velkor.hollyfen.energy1");
        button.onPurchaseComplete.Add(owner, [this] { ++completions; });
        button.onPurchaseFailed.Add(owner, [this] { ++failures; });
        StepFrames();
        return button;
    }

    static std::string Price(const InAppPurchaseButton& button) {
        return button.GetNode().GetComponentInChildren<Label>()->Text();
    }
    bool SheetIsUp() const { return root.Find("confirm") != nullptr; }

    int completions = 0;
    int failures = 0;
};

TEST_F(PurchaseButtonTest, ATapLeadsThroughTheSheetToOneOutcome) {
    const auto& starts = Listen<IapStartedSignal>();
    const InAppPurchaseButton& button = ShowButton();
    EXPECT_EQ(Price(button), "$1.99");
    Tap(button.GetNode());
    // The second tap falls while the purchase is under way and must not start another: one start
    // signal, one failure.
    Tap(button.GetNode());
    Tap(Named("cancel"));
    EXPECT_EQ(starts.size(), 1U);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(SheetIsUp());

    Tap(button.GetNode());
    // Hidden while the sheet is up, the button must still hear how its own purchase ended.
    button.SetActive(false);
    Tap(Named("confirm"));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Balance(TavelCurrencyType::Energy), 60);
    EXPECT_FALSE(windows.IsOpenAnyWindow());
}

TEST_F(PurchaseButtonTest, OfflineItExplainsInPlaceOfBuyingUntilTheConnectionReturns) {
    Device::Current().isOnline = false;
    const InAppPurchaseButton& button = ShowButton();
    EXPECT_EQ(Price(button), "Buy");
    Tap(button.GetNode());
    EXPECT_TRUE(windows.IsOpen(WindowsList::ConnectionLostWindow));
    StepFrames(3);
    // Known to be offline, the button never begins a purchase, so there is none to fail.
    EXPECT_EQ(failures, 0);

    windows.CloseAllWindows();
    Device::Current().isOnline = true;
    // Long enough for the button to notice the connection. The label stays "Buy" even so; only
    // what a tap does has changed.
    Advance(1.1s);
    Tap(button.GetNode());
    EXPECT_TRUE(SheetIsUp());
    EXPECT_EQ(Price(button), "Buy");
}

TEST_F(PurchaseButtonTest, AConnectionLostBetweenTwoChecksFailsThePurchaseAndExplains) {
    const InAppPurchaseButton& button = ShowButton();
    // Dropped after the button was shown online: it still begins the purchase, so this time a
    // failure is counted as well as explained.
    Device::Current().isOnline = false;
    Tap(button.GetNode());
    StepFrames(2);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(windows.IsOpen(WindowsList::ConnectionLostWindow));
}

TEST_F(PurchaseButtonTest, ARestoreButtonNeitherBuysNorHearsPurchases) {
    Tap(ShowButton(R"(buttonType="Restore")").GetNode());
    EXPECT_FALSE(SheetIsUp());
    EXPECT_TRUE(Logged("Desktop is not a supported platform"));
    // A purchase made elsewhere is not this button's to report.
    Buy("energy1");
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace hollyfen

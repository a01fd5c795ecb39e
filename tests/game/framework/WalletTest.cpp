/*
 * Changes a wallet of a local enum type and checks the signals it sends and the record it saves.
 */
#include <memory>
#include <string>

#include "core/records/Json.h"
#include "game/framework/Wallet.h"
#include "support/game/RulesTest.h"

namespace hollyfen {
namespace {

enum class Shell { Pearl, Conch };

using WalletTest = RulesTest;

TEST_F(WalletTest, EveryChangeIsAnnouncedAfterItAndNothingBoundsTheAmount) {
    const auto wallet = std::make_shared<Wallet<Shell>>();
    std::string heard;
    Signals::Subscribe<WalletUpdatedSignal<Shell>>(owner, [&](const WalletUpdatedSignal<Shell>& signal) {
        heard += fmt::format("{}:{}{:+} ", static_cast<int>(signal.currencyType), signal.currentValue.ToString(),
                             signal.delta.ToInt64());
        // This runs inside the announcement, so a listener that reads the wallet already sees the
        // new amount.
        EXPECT_EQ(wallet->GetCurrency(signal.currencyType), signal.currentValue) << "The table changes first";
    });
    wallet->Increase(Shell::Conch, 5);
    wallet->Decrease(Shell::Conch, 8);
    wallet->SetCurrency(Shell::Conch, -3);
    wallet->SetCurrency(Shell::Pearl, 7);
    // Conch prints as 1. Taking 8 from 5 leaves -3, and setting -3 again is still announced, with
    // a change of 0.
    EXPECT_EQ(heard, "1:5+5 1:-3-8 1:-3+0 0:7+7 ");
}

TEST_F(WalletTest, ReadingANewCurrencyAddsItInTheOrderOfFirstTouch) {
    const auto wallet = std::make_shared<Wallet<Shell>>();
    wallet->Increase(Shell::Conch, 2);
    // The read itself stores a zero, so Pearl is saved behind Conch despite its earlier place in
    // the enum.
    EXPECT_EQ(wallet->GetCurrency(Shell::Pearl), 0);
    EXPECT_EQ(ToJson(*wallet->GetSaveContainer()), R"({"_wallet":{"Conch":2,"Pearl":0}})");
}

}  // namespace
}  // namespace hollyfen

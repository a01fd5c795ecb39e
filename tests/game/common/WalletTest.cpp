/*
 * A wallet announces its changes as signals that carry the currency, the new amount and the
 * difference. Listeners are attached before the calls under test, and the list they fill shows
 * which calls announce and which stay silent.
 */
#include "game/common/TavelWallet.h"
#include "support/game/RulesTest.h"

namespace hollyfen {
namespace {

using enum TavelCurrencyType;
using WalletTest = RulesTest;

TEST_F(WalletTest, AnnouncesEveryChangeAfterItIsMade) {
    const auto wallet = TavelWallet::ForNewPlayer();
    const auto& updates = Listen<TavelWalletUpdate>();
    const auto& genericUpdates = Listen<WalletUpdatedSignal<TavelCurrencyType>>();

    wallet->Increase(Money, BigInteger::Pow(10, 20));
    wallet->Decrease(Energy, 30);
    wallet->SetCurrency(Hearts, 0);
    EXPECT_EQ(wallet->GetCurrency(Crystals), 0);

    // Energy goes from 25 to -5, as nothing stops it at zero. Setting Hearts to the 0 it already
    // had is announced too, with a difference of 0.
    EXPECT_THAT(updates, testing::ElementsAre(
                             testing::FieldsAre(Money, BigInteger::Pow(10, 20) + 60'000, BigInteger::Pow(10, 20)),
                             testing::FieldsAre(Energy, -5, -30), testing::FieldsAre(Hearts, 0, 0)));
    EXPECT_TRUE(genericUpdates.empty());
}

TEST_F(WalletTest, DefaultsAndBackupsChangeAmountsSilently) {
    const auto wallet = TavelWallet::ForNewPlayer();
    wallet->SetCurrency(Money, 250'000);
    const auto& updates = Listen<TavelWalletUpdate>();

    wallet->CreateBackUp();
    // The defaults replace Energy but leave Money alone; restoring then brings back the 25 saved
    // just before.
    wallet->InitDefaultData(30);
    EXPECT_EQ(wallet->GetCurrency(Money), 250'000);
    EXPECT_EQ(wallet->GetCurrency(Energy), 30);

    wallet->RestoreWalletFromBackUo();
    EXPECT_EQ(wallet->GetCurrency(Energy), 25);
    EXPECT_TRUE(updates.empty());
}

}  // namespace
}  // namespace hollyfen

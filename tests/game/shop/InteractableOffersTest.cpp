/*
 * Drives two chains of timed offers, one for the location and one for the secret room. An offer
 * runs for 26 hours; when it runs out, or is bought out with no next one open to the player, the
 * chain rests for four hours. After moves the clock and then runs the 1.1 seconds in which the
 * manager makes its next check. Restart saves the manager and builds it again from that save and
 * the current configuration.
 */
#include "game/shop/InteractableOffersManager.h"
#include "platform/store/Store.h"
#include "support/game/PlayerTest.h"
#include "support/game/Rebuild.h"

namespace hollyfen {
namespace {

using enum InteractableOfferType;

class InteractableOffersTest : public PlayerTest {
protected:
    static InteractableOffer Offer(const std::string& name) {
        const ButtonConfig first{name + "0", true, {{RewardType::Money, 1000}}};
        const ButtonConfig second{name + "1", false, {{RewardType::Money, 1000}, {RewardType::Energy, 333}}};
        return {name, "Window", name, 2, 1105, {{{first}}, {{second}}}};
    }

    InteractableOffersTest() { ManagersHolder::Create<InteractableOffersManager>(nullptr, config); }

    void Restart() {
        Rebuild<InteractableOffersManager>(Quit<InteractableOffersManager::SaveContainer>(*offers), config);
    }

    /// The running offer's name after some time and the next check.
    std::string After(TimeSpan time = {}, InteractableOfferType type = Location) {
        clock.Advance(time);
        Advance(1.1s);
        return offers->HasActiveOffer(type) ? offers->GetActiveOfferByType(type)->offerName : "none";
    }

    void BuyOut(const std::string& name) {
        offers->AddPurchasedItemId(name + "0");
        offers->AddPurchasedItemId(name + "1");
    }

    std::optional<InteractableOffersConfig> config{{{Offer("hats"), Offer("coats")}, {Offer("gowns")}}};
    GameManagerReference<InteractableOffersManager> offers;
};

TEST_F(InteractableOffersTest, EachChainHasItsOwnUnlock) {
    SetProgress(3);
    CompleteTutorialEvent("SecretRoomRework");
    EXPECT_EQ(After(), "none");
    SetProgress(4);
    EXPECT_EQ(After(), "hats");
    EXPECT_EQ(After({}, SecretRoom), "none");
    CompleteTutorialEvent("TeachersDay");
    EXPECT_EQ(After({}, SecretRoom), "gowns");
}

TEST_F(InteractableOffersTest, ABoughtOfferLeadsOnOnlyAsFarAsThePlayerHasCome) {
    SetProgress(4);
    After();
    BuyOut("hats");
    // In the first location coats is not open yet, so a bought-out hats rests for four hours and
    // returns with its purchases cleared.
    EXPECT_EQ(After(), "none");
    EXPECT_EQ(After(3h + 59min), "none");
    EXPECT_EQ(After(1min), "hats");
    EXPECT_FALSE(offers->IsItemPurchased("hats0"));

    ReachLocation(1);
    BuyOut("hats");
    offers->OnAllOffersPurchased(Location);
    EXPECT_TRUE(HasPhoto(1105));
    // While updates are off the next offer is held back; once they are on, coats starts without a
    // rest.
    offers->SetUpdateOffers(false);
    EXPECT_EQ(After(), "none");
    offers->SetUpdateOffers(true);
    EXPECT_EQ(After(), "coats");
    BuyOut("coats");
    EXPECT_EQ(After(), "none");
    EXPECT_EQ(After(4h), "hats");
}

TEST_F(InteractableOffersTest, AnOfferLastsADayAcrossRestarts) {
    ReachLocation(1);
    After();
    offers->AddPurchasedItemId("hats0");
    offers->AddPurchasedItemId("hats0");
    Restart();
    EXPECT_TRUE(offers->IsItemPurchased("hats0"));
    // With the clock set back two hours the offer would have 28 hours left; it shows just under
    // 26, its full length.
    EXPECT_EQ(After(-2h), "hats");
    EXPECT_THAT(offers->GetOfferTimeLeft(Location), testing::StartsWith("25:59:"));

    clock.Advance(26h);
    EXPECT_FALSE(offers->HasActiveOffer(Location));
    EXPECT_EQ(offers->GetOfferTimeLeft(Location), "00:00:00");
    Restart();
    EXPECT_TRUE(offers->IsCooldownActive(Location));
}

TEST_F(InteractableOffersTest, RewardsGrowWithTheLocationUnlessTheIdHoldsAZero) {
    using Rewards = std::vector<Reward>;
    ReachLocation(3);
    After();
    EXPECT_EQ(offers->CalculateRewardMultiplier("hats0"), (Rewards{{RewardType::Money, 1000}}));
    // At location index 3 rewards grow by 15 percent: 1000 gives 1150, and 333 gives 382.95, cut
    // to 382. The id hats0 holds a zero and keeps its 1000.
    EXPECT_EQ(offers->CalculateRewardMultiplier("hats1"),
              (Rewards{{RewardType::Money, 1150}, {RewardType::Energy, 382}}));
    EXPECT_TRUE(offers->CalculateRewardMultiplier("coats1").empty());
}

TEST_F(InteractableOffersTest, ALostOfferOrConfigurationEndsTheOfferQuietly) {
    ReachLocation(1);
    After();
    // The saved offer is gone from the configuration, so it ends in the usual four-hour rest and
    // coats follows.
    config->locationInteractableOffers = {Offer("coats")};
    Restart();
    EXPECT_EQ(After(), "none");
    EXPECT_EQ(After(4h), "coats");
    config.reset();
    Restart();
    EXPECT_EQ(After(5h), "none");
}

// The store completes a purchase that the game did not live to hand over at its next start, which may come after the
// offer has ended: the item is paid all the same, once, and only a running offer counts it as bought.
TEST_F(InteractableOffersTest, AnItemPaidForAtTheTillIsGrantedWhenItsOfferHasEndedSince) {
    ReachLocation(1);
    After();
    const auto completeAtStart = [] {
        Product product;
        product.id = "hats1";
        Store::Current().FallbackGrants(product.id).Raise(product);
    };
    completeAtStart();
    // Here the growth is 5 percent: 333 gives 349.65, paid as 349. Each grant is cut on its own,
    // so two make 698 and not 699.
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 1050);
    EXPECT_EQ(Balance(TavelCurrencyType::Energy), 349);
    EXPECT_TRUE(offers->IsItemPurchased("hats1"));

    clock.Advance(26h);
    Restart();
    ASSERT_FALSE(offers->HasActiveOffer(Location));
    completeAtStart();
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 2100);
    EXPECT_EQ(Balance(TavelCurrencyType::Energy), 698);
}

TEST_F(InteractableOffersTest, TheDebugPanelCanHurryAnOffer) {
    ReachLocation(1);
    After();
    offers->PurchaseAllExceptLastOffer();
    EXPECT_TRUE(offers->IsItemPurchased("hats0"));
    offers->ActivateFastTimers(10, 20);
    // An offer now runs 10 seconds and a rest 20. Hats comes back and not coats, as it ran out
    // with an item unbought.
    EXPECT_EQ(After(), "hats");
    EXPECT_EQ(After(10s), "none");
    EXPECT_EQ(After(20s), "hats");
}

}  // namespace
}  // namespace hollyfen

/*
 * Checks the hack attack's manager against a simulated server: joining, robbing, buying and
 * spending bitcoins, and claiming prizes. `Launch` stands for a start or a restart by rebuilding
 * the manager, so what a test finds afterwards was not merely held in the old manager's memory.
 * Failures are staged through `server`, by taking it down, canning its replies or losing its
 * answers, and are undone before the step that is meant to succeed. The player's figure,
 * `Balance`, is then compared with the server's, `ServerScore`. A last test holds the shipped
 * store's lists to one length and its photos to their girls' chats.
 */
#include "CompetitionTest.h"
#include "game/common/HackAttackSignals.h"
#include "game/common/LocationsGirlsConfig.h"
#include "game/common/PhotoConfig.h"
#include "game/competition/hackattack/HackAttackManager.h"
#include "game/framework/config/ConfigManager.h"
#include "support/game/Rebuild.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr auto BitCoins = TavelCurrencyType::BitCoins;

class HackAttackTest : public CompetitionTest {
public:
    // The server's clock moves to the hack attack before a test body runs, so the first `Launch`
    // already finds one going on.
    HackAttackTest() { server.SkipTo(Tournament::HackAttack); }

    /// Starts the game, or starts it again.
    void Launch() {
        StartTournaments();
        // The manager is replaced before the connection is made, so it is the new one that meets
        // the server's answers in the two seconds that follow.
        Rebuild<HackAttackManager>(ShippedConfig<HackAttackConfig>("HackAttackConfig"));
        server.Connect();
        Advance(2s);
    }

    void ReadWallet() {
        // The request and its answer are separate steps: without the wait, `Balance` would still
        // give the figure from before the read.
        hack->CheckCurrency();
        Advance(2s);
    }

    /// "found" or "failed".
    std::string FindTarget(int bet) {
        // Both callbacks write to this local by reference, so the method steps the game until one
        // of them has run before it returns. The empty string means that no answer has come yet.
        std::string outcome;
        hack->GetAttackTarget(bet, [&] { outcome = "found"; }, [&] { outcome = "failed"; });
        StepUntil([&] { return !outcome.empty(); });
        return outcome;
    }

    // Tests go on using this after `Launch` has rebuilt the manager, so it has to lead to the
    // current manager and not to the first one.
    GameManagerReference<HackAttackManager> hack;
};

TEST_F(HackAttackTest, APlayerJoinsRobsAndClaimsOnlyWhatTheServerConfirms) {
    Launch();
    ASSERT_TRUE(hack->HasId());
    // Having an id is not the same as taking part: before the tutorial is finished the tournament
    // is neither active nor ended, and the search for a target fails.
    EXPECT_FALSE(hack->IsTournamentActive() || hack->Ended());
    EXPECT_EQ(FindTarget(1), "failed");

    FinishTutorial();
    ASSERT_EQ(FindTarget(5), "found");
    const int loot = hack->GetRandomSteal(5);
    hack->StealCoins(hack->CurrentHackAttackTarget()->id, loot);
    Advance(1s);
    // A theft does not touch the shown balance by itself. The coins appear only once the wallet
    // has been read back from the server.
    EXPECT_EQ(Balance(BitCoins), 0);
    ReadWallet();
    EXPECT_GE(loot, 100);
    EXPECT_EQ(Balance(BitCoins), loot);

    // One millisecond past the end is enough to turn the tournament into a reward: the id goes,
    // and a single entry carrying the stolen amount as its score waits to be claimed.
    Skip(hack->TimeLeft() + 1ms);
    EXPECT_TRUE(hack->Ended());
    EXPECT_FALSE(hack->HasId());
    ASSERT_THAT(hack->RewardsToClaim(), SizeIs(1));
    EXPECT_EQ(hack->RewardsToClaim()[0].score, loot);

    // The claim is first answered with an error. It must return false and leave the reward in
    // place, or the second claim would have nothing to collect.
    server.cannedReplies[ServerCommand::ConfirmTournamentReward] = {"", "busy"};
    EXPECT_FALSE(Await(hack->ClaimReward()));
    server.cannedReplies.clear();
    EXPECT_TRUE(Await(hack->ClaimReward()));
    Launch();
    EXPECT_FALSE(hack->HasActiveReward());
}

TEST_F(HackAttackTest, APrizeWhoseClaimIsCommittedUnansweredIsPaidOnceAtTheNextStart) {
    Launch();
    FinishTutorial();
    ASSERT_EQ(FindTarget(5), "found");
    hack->StealCoins(hack->CurrentHackAttackTarget()->id, hack->GetRandomSteal(5));
    Advance(1s);
    Skip(hack->TimeLeft() + 1ms);
    ASSERT_TRUE(hack->HasActiveReward());
    const BigInteger money = Balance(TavelCurrencyType::Money);

    // It never reaches the server: nothing is paid, and the prize waits.
    server.isUp = false;
    // An empty result means that the claim was not settled, which differs from a claim that paid
    // nothing.
    EXPECT_FALSE(Await(hack->ClaimAndPayReward()).has_value());
    server.isUp = true;
    Launch();
    OwedRewards::PayLeftovers();
    ASSERT_TRUE(hack->HasActiveReward());
    EXPECT_EQ(Balance(TavelCurrencyType::Money), money);

    // The server commits it and the game ends while the answer is on its way: the next start pays it, and once.
    const auto claim = hack->ClaimAndPayReward();
    // The claim must still be pending here, or cancelling it would not stand for a game that ends
    // while it waits.
    ASSERT_FALSE(claim.IsDone());
    claim.Cancel();
    Advance(1s);
    OwedRewards::PayLeftovers();
    // Paying leftovers in the same run adds nothing, although the server has had a second to
    // commit the claim. The payment comes after the next `Launch`.
    EXPECT_EQ(Balance(TavelCurrencyType::Money), money);
    Launch();
    OwedRewards::PayLeftovers();
    EXPECT_FALSE(hack->HasActiveReward());
    // The prize is measured as a difference, so its size need not be known. A second payment would
    // leave money + 2 * paid at the end instead of money + paid.
    const BigInteger paid = Balance(TavelCurrencyType::Money) - money;
    EXPECT_GT(paid, BigInteger(0));
    Launch();
    OwedRewards::PayLeftovers();
    EXPECT_EQ(Balance(TavelCurrencyType::Money), money + paid);
}

TEST_F(HackAttackTest, AClaimWhoseAnswerIsLostWhileTheGamePlaysOnIsSettledByTheHistory) {
    Launch();
    FinishTutorial();
    ASSERT_EQ(FindTarget(5), "found");
    hack->StealCoins(hack->CurrentHackAttackTarget()->id, hack->GetRandomSteal(5));
    Advance(1s);
    Skip(hack->TimeLeft() + 1ms);
    const BigInteger money = Balance(TavelCurrencyType::Money);
    // Answers are lost for just the first tenth of a second of the claim. They are restored before
    // the wait, so the same claim can still learn its outcome without a restart.
    server.LoseAnswers(true);
    const auto claim = hack->ClaimAndPayReward();
    Advance(0.1s);
    server.LoseAnswers(false);
    const auto paid = Await(claim);
    ASSERT_TRUE(paid.has_value());
    EXPECT_EQ(Balance(TavelCurrencyType::Money), money + paid->moneyAmount);
    Launch();
    OwedRewards::PayLeftovers();
    EXPECT_FALSE(hack->HasActiveReward());
    EXPECT_EQ(Balance(TavelCurrencyType::Money), money + paid->moneyAmount);
}

TEST_F(HackAttackTest, ATargetWithABrokenScoreFailsTheSpin) {
    FinishTutorial();
    Launch();
    // The reply is well-formed, but 99,999,999,999 is far above 2,147,483,647, the most that a
    // 32-bit integer holds. The search must fail as a whole and leave no target, which is why the
    // steal below is 0.
    server.cannedReplies[ServerCommand::WhoToRob] = {R"({"id":"x","score":"99999999999"})", ""};
    EXPECT_EQ(FindTarget(1), "failed");
    EXPECT_EQ(hack->GetRandomSteal(4), 0);
}

TEST_F(HackAttackTest, TheServersBalanceWinsEvenAfterAFailedRead) {
    wallet.SetCurrency(BitCoins, 70);
    Launch();
    // The 70 bitcoins held before the first start are taken over by the server. From then on its
    // figure counts, and the local 0 set below must give way to it.
    EXPECT_EQ(ServerScore(hack->TournamentId()), 70);

    wallet.SetCurrency(BitCoins, 0);
    server.cannedReplies[ServerCommand::GetWallet] = {R"({"Code":13,"Message":"busy"})", "busy"};
    Launch();
    server.cannedReplies.clear();
    // Neither `Launch` nor `ReadWallet` is called after the failed read, so the 70 can return only
    // if the game reads the wallet again by itself.
    Advance(1s);
    EXPECT_EQ(Balance(BitCoins), 70);
}

TEST_F(HackAttackTest, BitcoinsBoughtOfflineReachTheServerOnceAfterARestart) {
    Launch();
    server.isUp = false;
    Advance(1s);
    hack->PurchaseBitcoins();
    hack->SpendBitcoins(100);
    ReadWallet();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "kept, to go again";

    server.isUp = true;
    Launch();
    // The second restart would reveal a repeated sending: 500 bought less 100 spent gives 400
    // once, and 800 if the change went twice.
    Launch();
    EXPECT_EQ(Balance(BitCoins), 400);
    // The tolerance of 0.01 hours is 36 seconds, which leaves room for the time that the test
    // itself lets pass.
    EXPECT_NEAR(hack->ProtectionTimeLeft().TotalHours(), 4.0, 0.01);
}

// A game that ends as its bitcoins go out: those that had not reached the server go at the next start, and those that
// had are not sent again.
TEST_F(HackAttackTest, BitcoinsOnTheirWayWhenTheGameEndedArriveOnce) {
    Launch();
    // Held back from the server, and the game ends before it hears anything.
    server.cannedReplies[ServerCommand::UpdateWallet] = {R"({"Code":13,"Message":"lost"})", "lost"};
    hack->PurchaseBitcoins();
    // The manager is replaced directly and not through `Launch`, which would connect and let two
    // seconds pass. The frames stepped next show that one request had gone out before the game
    // ended.
    Rebuild<HackAttackManager>(ShippedConfig<HackAttackConfig>("HackAttackConfig"));
    StepFrames();
    ASSERT_THAT(server.Sent(ServerCommand::UpdateWallet), SizeIs(1));
    server.cannedReplies.clear();
    Launch();
    ReadWallet();
    EXPECT_EQ(Balance(BitCoins), 500);
    EXPECT_EQ(ServerScore(hack->TournamentId()), 500);

    // The server takes the change, and the game ends before its answer.
    hack->SpendBitcoins(100);
    hack->PurchaseBitcoins();
    Launch();
    ReadWallet();
    // 500 - 100 + 500 = 900. Sending the committed change of 400 again would make it 1,300.
    EXPECT_EQ(Balance(BitCoins), 900);
    EXPECT_EQ(ServerScore(hack->TournamentId()), 900);
}

TEST_F(HackAttackTest, BitcoinsThatTheServerRefusedAreNotSentAgain) {
    Launch();
    // This refusal is final, unlike the replies with code 13 in other tests: the purchase is
    // reported as an error once and dropped, so the balance is 0 even after a restart.
    server.cannedReplies[ServerCommand::UpdateWallet] = {R"({"Code":3,"Message":"no purchase brings so many"})",
                                                         "no purchase brings so many"};
    hack->PurchaseBitcoins();
    Advance(1s);
    EXPECT_THAT(TakeErrors(), ElementsAre("Couldn't set bitcoins"));
    server.cannedReplies.clear();
    Launch();
    ReadWallet();
    EXPECT_EQ(Balance(BitCoins), 0);
}

// The server takes two of the richest purchases at once (3,000 bitcoins, six packs of 500) and then one a minute (three
// packs): those that come sooner are owed, shown, kept through a restart, and each arrives once as the pace allows.
TEST_F(HackAttackTest, PurchasesRefusedAsTooSoonArriveOnceThePaceAllows) {
    Launch();
    for (int purchase = 0; purchase < 10; ++purchase) {
        hack->PurchaseBitcoins();
    }
    Advance(1s);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "owed, to go again";
    ReadWallet();
    // Ten packs of 500 make 5,000 for the player, while the server has taken six of them, 3,000.
    // The other 2,000 are owed.
    EXPECT_EQ(ServerScore(hack->TournamentId()), 3000);
    EXPECT_EQ(Balance(BitCoins), 5000);

    Launch();
    EXPECT_EQ(Balance(BitCoins), 5000);
    Advance(62s);
    // One minute admits three packs, 3,000 + 1,500 = 4,500. The next has just one pack left to
    // take, which ends at 5,000.
    EXPECT_EQ(ServerScore(hack->TournamentId()), 4500);
    Advance(62s);
    EXPECT_EQ(ServerScore(hack->TournamentId()), 5000);

    Launch();
    // Three more minutes would admit nine further packs, so an unchanged 5,000 shows that nothing
    // is still queued after delivery.
    Advance(3min);
    ReadWallet();
    EXPECT_EQ(ServerScore(hack->TournamentId()), 5000);
    EXPECT_EQ(Balance(BitCoins), 5000);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(HackAttackTest, BitcoinsBoughtBeforeThereIsAWalletCountOnce) {
    // The manager exists here without a connection. `Launch` then replaces it, so the purchase has
    // to outlive the instance that made it.
    ManagersHolder::Create<HackAttackManager>(ShippedConfig<HackAttackConfig>("HackAttackConfig")).PurchaseBitcoins();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "kept until there is a wallet";
    Launch();
    EXPECT_EQ(ServerScore(hack->TournamentId()), 500);
    EXPECT_EQ(Balance(BitCoins), 500);
}

TEST_F(HackAttackTest, TheChestAndThePackNeedNoWindowAndReachTheServer) {
    ManagersHolder::Create<ConfigManager>(ShippedConfigFolder);
    Launch();
    HackAttackChestOpenedSignal chest;
    Signals::Subscribe<HackAttackChestOpenedSignal>(*hack,
                                                    [&](const HackAttackChestOpenedSignal& opened) { chest = opened; });
    const BigInteger money = Balance(TavelCurrencyType::Money);
    Buy("hackchest");
    // The smallest of the three amounts is above 0, so the chest held money, energy and bitcoins.
    // The amounts come from the signal, as the test does not fix them.
    EXPECT_GT(std::min({chest.money, chest.energy, chest.bitcoins}), 0);
    EXPECT_EQ(Balance(TavelCurrencyType::Money), money + chest.money);

    Buy("bitcoins1");
    ReadWallet();
    EXPECT_EQ(Balance(BitCoins), chest.bitcoins + 500);
    EXPECT_EQ(ServerScore(hack->TournamentId()), chest.bitcoins + 500);
}

TEST_F(HackAttackTest, OwnedPhotosAreListedLast) {
    GetManager<PhotoManager>().AddMessage(35, true);
    Launch();
    EXPECT_EQ(hack->CurrentPhotoIds().back(), 35);
    EXPECT_THAT(hack->CurrentPhotoIdsWithCheck(), ElementsAre(15, 45, 55, 65, 75, 35));
    Launch();
    // The order is the same after a restart, with the owned photo 35 still behind the five that
    // are not owned.
    EXPECT_THAT(hack->CurrentPhotoIds(), ElementsAre(15, 45, 55, 65, 75, 35));
}

}  // namespace
}  // namespace hollyfen

namespace hollyfen {
namespace {

/// The store of the hack attack's window has six places.
constexpr std::size_t PhotoSlots = 6;

TEST(HackAttackConfigTest, TheShippedStoreFillsTheWindowWithWomenWhoHaveChats) {
    const auto config = ShippedConfig<HackAttackConfig>("HackAttackConfig");
    // The three lists have one entry for each place in the window, so they must have the same
    // length.
    EXPECT_EQ(config.photos.size(), PhotoSlots);
    EXPECT_EQ(config.prices.size(), PhotoSlots);
    EXPECT_EQ(config.photosRewards.size(), PhotoSlots);
    const auto girls = ShippedConfig<LocationsGirlsConfig>("LocationsGirls");
    const auto photos = ShippedConfig<PhotoConfig>("PhotoConfig");
    for (const HackAttackConfig::Photo& photo : config.photos) {
        EXPECT_NE(girls.FindGirl(photo.girlId), nullptr) << photo.girlId;
        const auto chat = std::ranges::find(photos.chats, photo.girlId, &PhotoConfig::GirlChat::girlId);
        // This one is an assertion that stops the test, because the iterator is dereferenced on
        // the next line.
        ASSERT_NE(chat, photos.chats.end()) << photo.girlId;
        EXPECT_THAT(chat->messagesId, testing::Contains(photo.messageId)) << "her own photo";
    }
    for (const RewardItem& reward : config.rewards) {
        EXPECT_EQ(reward.chestId, 0) << "a place pays no chest";
    }
}

}  // namespace
}  // namespace hollyfen

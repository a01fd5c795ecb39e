/*
 * Plays tournaments from joining to payout against the fixture's server, checking the manager, the
 * quest track, the wallet and the requests that the server received. A test places the server at a
 * tournament, launches, fires points as signals and lets simulated time pass, because writes and
 * replies take time to travel. Launching again within a test stands for a restart: the server's
 * records, the balances and the stored quest state carry over, so joins and payments must not
 * repeat. An answered claim credits the track's gifts at once, while the prize for the place is
 * noted as a debt that OwedRewards::PayLeftovers settles.
 */
#include "CompetitionTest.h"
#include "game/common/StartupSignals.h"
#include "game/competition/TournamentResults.h"
#include "game/competition/quest/TournamentQuest.h"
#include "support/game/Rebuild.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto Points = TavelCurrencyType::TournamentPoints;

class TournamentTest : public CompetitionTest {
public:
    TournamentTest() { FinishTutorial(); }

    /// Starts the game, or starts it again.
    void Launch() {
        // The server's place in the schedule has to be set before this runs. The closing second
        // lets the replies that follow the connection arrive, so that tests can read the current
        // tournament as soon as this returns.
        Rebuild<TournamentQuest>(ShippedConfig<TournamentQuestConfig>("TournamentQuestConfig"));
        StartTournaments();
        server.Connect();
        Advance(1s);
    }

    void Earn(int points) {
        // Half a second also covers the write to the server, so a test may read the server's score
        // straight after this call.
        Signals::Fire(AddTournamentItemsSignal{points});
        Advance(0.5s);
    }

    GameManagerReference<TournamentManager> tournaments;
    GameManagerReference<TournamentQuest> quest;
};

TEST_F(TournamentTest, APlayerJoinsScoresRestartsAndClaims) {
    const auto& joins = Listen<TournamentQualifiedSignal>();
    server.SkipTo(Tournament::StrawberryTournament);
    Launch();
    ASSERT_EQ(tournaments->CurrentTournament(), Tournament::StrawberryTournament);
    EXPECT_NEAR(tournaments->GetTimeRemaining().TotalHours(), 71.0, 0.01);
    // A running tournament is not yet a joined one: the id stays unset until the first points are
    // earned.
    EXPECT_FALSE(tournaments->HaveTournamentId());

    // The first points cause the join, and the request carries them as its opening score, so no
    // separate write is needed for the 15.
    Earn(15);
    EXPECT_THAT(server.Sent(ServerCommand::JoinTournament),
                ElementsAre(R"({"score":"15","version":"1.0.0","os":"android","cohort":"2"})"));
    EXPECT_THAT(joins, ElementsAre(Field(&TournamentQualifiedSignal::value, "StrawberryTournament")));
    const std::string board = tournaments->CurrentTournamentId();

    // The restart must find the board it had joined. A second join would give a new id and split
    // the score over two boards.
    Launch();
    EXPECT_EQ(tournaments->CurrentTournamentId(), board);
    Earn(5000);
    // Listening starts after the points are written, so the single LoadDataEnd counted below
    // belongs to the table update alone. The score read there is 15 + 5000 = 5015, kept as text in
    // the record.
    const auto& overlayEnds = Listen<LoadDataEnd>();
    Await(tournaments->UpdateTournamentTable());
    EXPECT_EQ(tournaments->Table().records->records.at(0).score, "5015");
    EXPECT_THAT(overlayEnds, SizeIs(1));

    // About 71 hours were left at the launch, so 72 hours pass the end. The id is then cleared and
    // the result moves to the "last" getters.
    Skip(72h);
    ASSERT_TRUE(tournaments->HasActiveReward());
    EXPECT_FALSE(tournaments->HaveTournamentId());
    EXPECT_EQ(tournaments->GetLastRank(), 1);
    EXPECT_EQ(tournaments->GetLastRankScore(), 5015);

    // The second member of a canned reply is the error. As long as it is set, the claim is
    // refused, and a refused claim must leave the 5015 points in place so that the result can be
    // claimed again.
    server.cannedReplies[ServerCommand::ConfirmTournamentReward] = {"{}", "busy"};
    EXPECT_FALSE(Await(tournaments->ClaimReward()).success);
    EXPECT_EQ(Balance(Points), 5015);
    server.cannedReplies.clear();
    EXPECT_THAT(Await(tournaments->ClaimReward()).gifts, SizeIs(9));
    EXPECT_EQ(Balance(Points), 0);
    // The restart asks the server anew, which shows that the claim was recorded there and not just
    // forgotten locally.
    Launch();
    EXPECT_FALSE(tournaments->HasActiveReward());
}

TEST_F(TournamentTest, TheCutoffLeadsToTheFinaleAndTheNextQualificationStartsAfresh) {
    server.SkipTo(Tournament::TurboTournamentQualification);
    Launch();
    // The cutoff is 300 points and inclusive: 299 stays in the qualification, and one more point
    // moves the player to the finale within the same Earn call.
    Earn(299);
    EXPECT_EQ(tournaments->CurrentTournament(), Tournament::TurboTournamentQualification);
    Earn(1);
    ASSERT_EQ(tournaments->CurrentTournament(), Tournament::TurboTournamentFinale);
    EXPECT_GT(tournaments->GetTimeRemaining(), TimeSpan(70h));
    Earn(20);
    // Points earned in the finale count on both boards. Each holds 300 + 20 = 320, so the finale
    // starts from the qualifying score instead of zero.
    EXPECT_EQ(ServerScore(tournaments->CurrentTournamentId()), 320);
    EXPECT_EQ(ServerScore(tournaments->CurrentFinaleId()), 320);
    EXPECT_THAT(server.Sent(ServerCommand::JoinTournamentFinal), SizeIs(1));

    Skip(72h);
    EXPECT_EQ(tournaments->GetLastTournamentType(), Tournament::TurboTournamentFinale);
    // The result is reported as the finale, yet the claim comes back under the qualification's
    // kind, so the two values must not be compared with each other.
    EXPECT_EQ(Await(tournaments->ClaimReward()).kind, Tournament::TurboTournamentQualification);

    // The minute gives the manager time to notice the new schedule position. The points must then
    // open a new board, with no trace of the claimed result.
    server.SkipTo(Tournament::IceRacingQualification);
    Skip(1min);
    EXPECT_FALSE(tournaments->HasActiveReward());
    Earn(10);
    EXPECT_TRUE(tournaments->HaveTournamentId());
    EXPECT_EQ(tournaments->CurrentTournament(), Tournament::IceRacingQualification);
}

TEST_F(TournamentTest, AnUnclaimedResultKeepsItsPointsOutOfTheNextTournament) {
    server.SkipTo(Tournament::StrawberryTournament);
    Launch();
    Earn(40);
    // The manager ends before the clock moves, so the tournament runs out while no game is there
    // to see it. The next launch has to learn of the result from the server.
    tournaments->EndLifetime();
    clock.Advance(72h);
    server.SkipTo(Tournament::ImperialTournament);
    Launch();
    Earn(5);

    // No tournament counts as current while the old result waits, although the server is at the
    // Imperial one. The 5 points are therefore dropped: the balance stays at 40 and no second join
    // goes out.
    EXPECT_EQ(tournaments->CurrentTournament(), Tournament::None);
    EXPECT_EQ(tournaments->GetLastTournamentType(), Tournament::StrawberryTournament);
    EXPECT_EQ(Balance(Points), 40);
    EXPECT_THAT(server.Sent(ServerCommand::JoinTournament), SizeIs(1));
}

TEST_F(TournamentTest, PointsThatMissTheServerGoWithTheNextWrite) {
    server.SkipTo(Tournament::StrawberryTournament);
    Launch();
    // The join is refused for both calls, so no board exists yet. The five seconds after the
    // replies are cleared leave room for a retry, which must carry the whole 15 + 10 = 25.
    server.cannedReplies[ServerCommand::JoinTournament] = {"{}", "busy"};
    Earn(15);
    Earn(10);
    server.cannedReplies.clear();
    Advance(5s);
    const std::string board = tournaments->CurrentTournamentId();
    EXPECT_EQ(ServerScore(board), 25);

    // Two kinds of failure follow: an HTTP error status, and a server that cannot be reached at
    // all. Neither may lose points.
    server.interceptHttp = [](const HttpRequest&) { return HttpResponse{500, "{}"}; };
    Earn(100);
    server.interceptHttp = {};
    server.isUp = false;
    Earn(200);
    server.isUp = true;
    // No time passes between this point and the next two, so they meet while the first may still
    // be on its way. The sum is 25 + 100 + 200 + 1 + 2 = 328.
    Signals::Fire(AddTournamentItemsSignal{1});
    Earn(2);
    EXPECT_EQ(ServerScore(board), 328);
}

TEST_F(TournamentTest, APollThatReadTheOldHistoryDoesNotBringAClaimedResultBack) {
    server.SkipTo(Tournament::StrawberryTournament);
    Launch();
    Earn(15);
    tournaments->ForceEndTournament();
    // The first response obtained from the local server is kept in the lambda's own capture and
    // repeated for every later request that reaches it, which is why the lambda is mutable. The
    // minute before the claim makes sure that the kept response dates from before it.
    server.interceptHttp = [this, stale = std::optional<HttpResponse>()](const HttpRequest& request) mutable {
        return stale ? stale : stale = server.local.Handle(request);
    };
    Skip(1min);
    ASSERT_TRUE(Await(tournaments->ClaimReward()).success);
    Skip(1min);
    EXPECT_FALSE(tournaments->HasActiveReward());
}

TEST_F(TournamentTest, ANewcomerBecomesEligibleBySpinsProgressOrAPurchase) {
    server.SkipTo(Tournament::StrawberryTournament);
    const std::function<void()> ways[] = {[this] { Spin(); }, [this] { SetProgress(12); },
                                          [] {
                                              const auto ledger = std::make_shared<PlayerMetaProgressSaveContainer>();
                                              ledger->purchasedIapProductsList = {"a pack"};
                                              Rebuild<PlayerMetaProgress>(ledger);
                                          }};
    for (const auto& qualify : ways) {
        // Every round must begin ineligible, or the way tried before would still count. 49 spins
        // and a progress of 11 are each one short: one more spin or a progress of 12 qualifies.
        Rebuild<SlotEventsManager>(ShippedConfig<SlotEventConfigs>("SlotEventConfigs")).Init(nullptr);
        Spin(49);
        SetProgress(11);
        Launch();
        EXPECT_EQ(tournaments->CurrentTournament(), Tournament::None);
        qualify();
        Advance(1s);
        EXPECT_EQ(tournaments->CurrentTournament(), Tournament::StrawberryTournament);
    }
}

TEST_F(TournamentTest, WithoutAConfigurationOnlyTheScheduleIsKeptByTheServersClock) {
    server.cannedReplies[ServerCommand::Time] = {R"({"value":"2030-01-01 00:00:00"})", ""};
    // Ids 7 and 1 cover two kinds, and the second and third entries share id 1 but differ in how
    // the start is written. One period per kind remains, so one of that pair is dropped without
    // harming the rest of the list.
    server.cannedReplies[ServerCommand::GetEventsList] = {
        R"({"list":[{"id":7,"start_at":"2030-01-01 00:00:00","end_at":"2030-01-02 00:00:00"},)"
        R"({"id":1,"start_at":"2030-01-01T00:00:00","end_at":"2030-01-02 00:00:00"},)"
        R"({"id":1,"start_at":"2030-01-01  00:00:00","end_at":"2030-01-02 00:00:00"}]})",
        ""};
    ManagersHolder::Create<TournamentManager>(std::nullopt);
    // Before the schedule arrives the answer is an empty optional, which callers must tell apart
    // from a list without entries.
    EXPECT_EQ(tournaments->GetTournaments(Tournament::Masquerade), std::nullopt);
    server.Connect();
    Advance(1s);

    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_EQ(tournaments->CurrentServerTime().Year(), 2030);
    EXPECT_THAT(*tournaments->GetTournaments(Tournament::StrawberryTournament), SizeIs(1));
    EXPECT_THAT(*tournaments->GetTournaments(Tournament::Masquerade), SizeIs(1));
    // The server's time lies inside the listed periods, yet nothing is current, because a kind
    // without a configuration cannot be played.
    EXPECT_EQ(tournaments->CurrentTournament(), Tournament::None);
}

TEST_F(TournamentTest, AFinaleHidesItsWeekAndOtherEventsAreNoResults) {
    const auto config = ShippedConfig<TournamentConfig>("TournamentConfig");
    // Entries belong together when type, week and year all match. The stage 21 entry therefore
    // hides the stage 5 one, but not the type 1 entry of 2025. In week 11 the finale was already
    // received, and it still hides its qualification, so neither is left.
    HistoryDTO results{{
        {.id = "qualification", .type = 3, .week = 10, .year = 2024, .stage = 5},
        {.id = "same week of another year", .type = 1, .week = 10, .year = 2025},
        {.id = "finale", .type = 3, .week = 10, .year = 2024, .stage = 21},
        {.id = "hidden", .type = 6, .week = 11, .year = 2024},
        {.id = "received finale", .type = 6, .week = 11, .year = 2024, .reward = {true}, .stage = 29},
        {.id = "hack attack", .type = 89, .week = 12, .year = 2024},
    }};
    const auto waiting = FilterRewards(results, config).value();
    // The order matters too: the 2024 result comes before the 2025 one, although the input lists
    // them the other way round.
    ASSERT_THAT(waiting, ElementsAre(Field(&HistoryRecord::id, "finale"),
                                     Field(&HistoryRecord::id, "same week of another year")));
    EXPECT_EQ(waiting[0].Kind(), Tournament::TurboTournamentFinale);

    // A finale for a type that has none fails the whole call with an empty optional, and even the
    // two good results are withheld.
    results.history.push_back({.id = "finale of nothing", .type = 4, .stage = 20});
    EXPECT_FALSE(FilterRewards(results, config));
}

TEST_F(TournamentTest, APlaceOutsideTheTableTakesTheDefaultReward) {
    const auto config = ShippedConfig<TournamentConfig>("TournamentConfig");
    const TournamentItem& row = config.items.at(0);
    const int places = static_cast<int>(row.rewards.size());
    // Places count from 1, so 0 and -1 fall outside just as one past the last row does. Addresses
    // are compared, not values, so a row that happens to equal the default cannot pass for it.
    for (const int place : {-1, 0, places + 1}) {
        EXPECT_EQ(&row.RewardOf(place), &row.defaultReward) << place;
    }
    EXPECT_EQ(&row.RewardOf(1), &row.rewards.front());
    EXPECT_EQ(&row.RewardOf(places), &row.rewards.back());
}

TEST_F(TournamentTest, TheQuestTrackPaysEachGiftOnceAndSurvivesARestart) {
    constexpr auto Kind = Tournament::WinterEvent;
    const TournamentQuestConfig config{{{Kind,
                                         {{100, {{QuestRewardType::Photo, 2}, {QuestRewardType::Money, 500}}},
                                          {300, {{QuestRewardType::Photo, 2}}},
                                          {600, {{QuestRewardType::Energy, 5}}}}}},
                                       {{Kind, {{0, 1, 2}, 1209}}}};
    ManagersHolder::Create<TournamentQuest>(config).StartQuest(Kind);
    wallet.SetCurrency(Points, 250);
    // Progress is measured between neighbouring gifts: 250 points are 150 of the 200 between 100
    // and 300, which is 0.75.
    EXPECT_FLOAT_EQ(quest->GetProgress(), 0.75F);
    EXPECT_THAT(quest->ApplyRewardResult(quest->UpdateGiftsStatus()).photoRewards, SizeIs(2));
    EXPECT_EQ(Balance(TavelCurrencyType::Money), 500);

    // The reached gift and the puzzle pieces come back from storage. The balance is still 250, so
    // the gift at 100 would be paid again if the index were lost.
    ManagersHolder::Create<TournamentQuest>(config).StartQuest(Kind);
    EXPECT_THAT(quest->UpdateGiftsStatus(), IsEmpty());
    EXPECT_EQ(quest->GetCurrentGiftIndex(), 1);
    EXPECT_FALSE(HasPhoto(1209));

    // 600 points reach two gifts at once. The gift at 300 offers two pieces, but just one of the
    // three is still missing, so one is handed out. Completing the puzzle grants photo 1209.
    wallet.SetCurrency(Points, 600);
    EXPECT_THAT(quest->ApplyRewardResult(quest->UpdateGiftsStatus()).photoRewards, SizeIs(1));
    EXPECT_THAT(quest->GetQuestData().questPuzzle, ElementsAre(true, true, true));
    EXPECT_TRUE(HasPhoto(1209));
    EXPECT_EQ(Balance(TavelCurrencyType::Energy), 5);

    quest->ResetQuest();
    quest->StartQuest(Kind);
    EXPECT_EQ(quest->GetCurrentGiftIndex(), 0);
    EXPECT_THAT(quest->CurrentPuzzle(), IsEmpty());
}

TEST_F(TournamentTest, TheServersYesOwesThePrizeCreditsTheGiftsAndStartsTheTrackAfreshWhateverBecomesOfTheWindow) {
    UnlockCollection();
    server.SkipTo(Tournament::StrawberryTournament);
    Launch();
    Earn(5000);
    Skip(72h);
    ASSERT_EQ(tournaments->GetLastRank(), 1);
    const RewardItem& prize = tournaments->GetTournamentConfig(Tournament::StrawberryTournament)->RewardOf(1);
    const BigInteger money = Balance(TavelCurrencyType::Money);

    const auto claim = Await(tournaments->ClaimReward());
    ASSERT_TRUE(claim.success);
    // Every gift of the track is reached: credited at once, with the whole puzzle and its photo.
    ASSERT_TRUE(claim.payout.gifts.has_value());
    int giftCoins = 0;
    // The gifts hold several reward types, and the money among them is summed to compare with the
    // balance.
    for (const QuestRewardConfig& sum : claim.payout.gifts->rewards) {
        giftCoins += sum.rewardType == QuestRewardType::Money ? sum.amount : 0;
    }
    EXPECT_GT(giftCoins, 0);
    EXPECT_THAT(claim.payout.questData.questPuzzle, testing::Each(true));
    EXPECT_EQ(Balance(TavelCurrencyType::Money), money + giftCoins);
    // An index of -1 and an absent puzzle mean that the track is reset by the claim itself, before
    // any window has run.
    EXPECT_EQ(storage.TryGetData<int>("GiftIdxKey"), -1);
    EXPECT_FALSE(storage.TryGetShared<std::vector<int>>("PuzzleKey"));
    EXPECT_EQ(claim.payout.photos.size(), 1U);
    EXPECT_NE(claim.payout.chest, OwedRewards::Debt{});

    // The window went before it showed anything: the next start pays the prize, once.
    OwedRewards::PayLeftovers();
    OwedRewards::PayLeftovers();
    EXPECT_EQ(Balance(TavelCurrencyType::Money), money + giftCoins + prize.moneyAmount);
    EXPECT_TRUE(HasPhoto(prize.photoId.front()));
    EXPECT_EQ(Balance(Points), 0);
}

TEST_F(TournamentTest, AClaimThatTheServerCommitsUnansweredIsPaidOnceAtTheNextStart) {
    server.SkipTo(Tournament::StrawberryTournament);
    Launch();
    Earn(5000);
    Skip(72h);
    // The amount is copied, so it does not depend on the configuration row outliving the launches
    // below.
    const BigInteger prize =
        tournaments->GetTournamentConfig(Tournament::StrawberryTournament)->RewardOf(1).moneyAmount;
    const BigInteger money = Balance(TavelCurrencyType::Money);

    // The game ends once the claim has gone out, and the server commits it.
    const auto claim = tournaments->ClaimReward();
    ASSERT_FALSE(claim.IsDone());
    claim.Cancel();
    Advance(1s);
    ASSERT_THAT(server.Sent(ServerCommand::ConfirmTournamentReward), SizeIs(1));
    // Noted before the claim went out, but owed only once the claim is known to have gone through.
    OwedRewards::PayLeftovers();
    EXPECT_EQ(Balance(TavelCurrencyType::Money), money);

    // This launch settles the open question: the server's records show the claim as done, which
    // turns the note into a debt that the next line pays.
    Launch();
    OwedRewards::PayLeftovers();
    EXPECT_FALSE(tournaments->HasActiveReward());
    const BigInteger paid = Balance(TavelCurrencyType::Money) - money;
    EXPECT_GT(paid, prize) << "the prize and the quest's gifts";
    EXPECT_EQ(Balance(Points), 0);
    Launch();
    OwedRewards::PayLeftovers();
    EXPECT_EQ(Balance(TavelCurrencyType::Money), money + paid);
}

TEST_F(TournamentTest, AClaimThatNeverReachedTheServerLeavesTheResultToClaimAgainOnce) {
    server.SkipTo(Tournament::StrawberryTournament);
    Launch();
    Earn(5000);
    Skip(72h);
    const BigInteger money = Balance(TavelCurrencyType::Money);

    // The request cannot arrive, so the restart must find the result still waiting and the note
    // from the failed claim must not be paid.
    server.isUp = false;
    EXPECT_FALSE(Await(tournaments->ClaimReward()).success);
    server.isUp = true;
    Launch();
    OwedRewards::PayLeftovers();
    ASSERT_TRUE(tournaments->HasActiveReward());
    EXPECT_EQ(Balance(TavelCurrencyType::Money), money);

    const auto claim = Await(tournaments->ClaimReward());
    // The optionals are checked here because the sums below dereference them.
    ASSERT_TRUE(claim.success && claim.payout.place && claim.payout.gifts);
    int giftCoins = 0;
    for (const QuestRewardConfig& sum : claim.payout.gifts->rewards) {
        giftCoins += sum.rewardType == QuestRewardType::Money ? sum.amount : 0;
    }
    OwedRewards::PayLeftovers();
    Launch();
    OwedRewards::PayLeftovers();
    EXPECT_EQ(Balance(TavelCurrencyType::Money), money + claim.payout.place->moneyAmount + giftCoins);
}

TEST_F(TournamentTest, AResultWithoutItsPlacesPrizeStillPaysTheGiftsAndResetsTheTrack) {
    server.SkipTo(Tournament::TurboTournamentQualification);
    Launch();
    // 25 points are far below the cutoff of 300, so the result is that of the qualification.
    Earn(25);
    Skip(72h);
    const BigInteger money = Balance(TavelCurrencyType::Money);
    // Passing false leaves the place's prize out of the payout. The gifts that 25 points reach are
    // worth 20000 coins, and they make up the whole difference in the balance.
    const auto claim = Await(tournaments->ClaimReward(false));
    ASSERT_TRUE(claim.success);
    EXPECT_FALSE(claim.payout.place.has_value());
    EXPECT_TRUE(claim.payout.gifts.has_value());
    OwedRewards::PayLeftovers();
    EXPECT_EQ(Balance(TavelCurrencyType::Money), money + 20000);
    EXPECT_EQ(storage.TryGetData<int>("GiftIdxKey"), -1);
}

}  // namespace
}  // namespace hollyfen

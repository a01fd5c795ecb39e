/*
 * Plays the server's tournaments, finales and robberies over simulated days. Players join, score
 * and rob through commands and HTTP calls, and the results are read back from tables, wallets,
 * mail and history. Skip moves the time on, which ends events, refills allowances and lets bots
 * gain or rob. EventsTest holds the helpers around single requests; RobberyTest builds on them and
 * puts ada and ben with wallets on one board before each test.
 */
#include <algorithm>

#include "LocalServerTest.h"
#include "core/io/Files.h"
#include "core/io/TemporaryFolder.h"
#include "core/text/Strings.h"
#include "core/wire/HackAttackRecords.h"
#include "core/wire/MailRecords.h"
#include "core/wire/TournamentRecords.h"
#include "core/wire/WalletRecords.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

class EventsTest : public LocalServerTest {
public:
    std::vector<TournamentDTO> Schedule(const char* list = ServerCommand::GetEventsList) {
        return ada.Ask<NewTournamentsDTO>(list).list;
    }

    /// The only tournament from now on, for a day.
    void Run(Tournament kind) {
        // The rota's own entries go first, so that a join cannot land in another tournament. Both
        // commands are debug commands and need a server that allows them.
        ada.Ask(DebugCommand::ClearEventsList);
        ada.Ask(DebugCommand::AddEventToList, ToJson(TournamentDTO{static_cast<int>(kind), Clock::UtcNow().ToString(),
                                                                   (Clock::UtcNow() + 24h).ToString()}));
    }

    static std::string Join(WirePlayer& player, int score) {
        return player.Ask(ServerCommand::JoinTournament, ToJson(ScoreDTO{std::to_string(score)})).value;
    }

    // Returns the whole response, because tests look at the status of refusals and at the body of
    // accepted scores.
    static HttpResponse Score(WirePlayer& player, const std::string& board, int points) {
        return player.Http("PUT", "/v2/tournament/" + board, ToJson(ApiRecordWrite{std::to_string(points)}));
    }

    static std::vector<ApiRecord> Table(WirePlayer& player, const std::string& board, int limit = 50) {
        return FromJson<ApiRecordList>(
                   player.Http("GET", fmt::format("/v2/tournament/{}/owner/{}?limit={}", board, player.id, limit)).body)
            .records;
    }

    // With a limit of 1, the table around the player has to be the player's own row, which is
    // checked before its score is used.
    static std::string ScoreOf(WirePlayer& player, const std::string& board) {
        const std::vector<ApiRecord> row = Table(player, board, 1);
        EXPECT_EQ(row.at(0).ownerId, player.id);
        return row.at(0).score;
    }

    static std::vector<HistoryRecord> History(WirePlayer& player) {
        return Own<HistoryDTO>(player, ServerObjects::History).history;
    }
};

TEST_F(EventsTest, TheRotaListsEachKindOnceWithItsFinaleAndSteadyDates) {
    const std::vector<TournamentDTO> list = Schedule();
    std::vector<int> kinds;
    std::ranges::transform(list, std::back_inserter(kinds), &TournamentDTO::id);
    EXPECT_THAT(kinds, ElementsAre(1, 2, 3, 100, 5, 6, 101));
    EXPECT_EQ(list[3].start_at, list[2].start_at);
    // As many entries end on that Monday as start on the Friday before, since they share one
    // window. The check for at least one keeps 0 == 0 from passing.
    EXPECT_EQ(std::ranges::count(list, "2026-02-27 12:00:00", &TournamentDTO::start_at),
              std::ranges::count(list, "2026-03-02 11:59:59", &TournamentDTO::end_at));
    EXPECT_GE(std::ranges::count(list, "2026-03-02 11:59:59", &TournamentDTO::end_at), 1);

    // The second 11:59:59 still belongs to the event: nothing changes for 2h - 1s, and one second
    // later the weekend's entries are gone and joining is refused.
    Skip(2h - 1s);
    EXPECT_EQ(ToJson(Schedule()), ToJson(list));
    Skip(1s);
    EXPECT_EQ(std::ranges::count(Schedule(), "2026-03-02 11:59:59", &TournamentDTO::end_at), 0);
    EXPECT_EQ(ToJson(Schedule(ServerCommand::GetEventsWeekdayList)),
              R"([{"id":89,"start_at":"2026-03-02 12:00:00","end_at":"2026-03-04 11:59:59"},)"
              R"({"id":102,"start_at":"2026-03-04 12:00:00","end_at":"2026-03-06 11:59:59"}])");
    EXPECT_TRUE(ada.IsRefused(ServerCommand::JoinTournament, R"({"score":"5"})"));
}

TEST_F(EventsTest, AShortWeekShrinksEveryWindow) {
    LocalServer::Options options = Options();
    // A week has 168 hours, so 168 minutes turn each rota hour into a minute. The 48-hour window
    // becomes 48 minutes, ending one second before the next one starts.
    options.rules.rota.weekMinutes = 168;
    LocalServer quick(options, clock);
    const TournamentDTO entry =
        WirePlayer(quick, "phone").Ask<NewTournamentsDTO>(ServerCommand::GetEventsWeekdayList).list.at(0);
    EXPECT_EQ(DateTime::Parse(entry.end_at) - DateTime::Parse(entry.start_at), TimeSpan(48min - 1s));
    EXPECT_LT(DateTime::Parse(entry.start_at), Clock::UtcNow() + 168min);
}

TEST(RotaTest, TournamentsNeverOverlapAndFinalesHaveNoWindowOfTheirOwn) {
    const TemporaryFolder folder;
    const auto loads = [&folder](const std::string& events, const std::string& weekdayEvents) {
        const auto file = folder.Path() / "rota.json";
        Files::Write(file, fmt::format(R"({{"events": [{}], "weekdayEvents": [{}]}})", events, weekdayEvents));
        try {
            ServerRules::LoadRota(file);
            return true;
        } catch (const ParseError&) {
            return false;
        }
    };
    // From Friday noon to Monday noon.
    const std::string weekend = R"({"kinds": ["StrawberryTournament"], "startHour": 108, "hours": 72})";
    const auto slot = [](const char* kind, int startHour, int hours) {
        return fmt::format(R"({{"kinds": ["{}"], "startHour": {}, "hours": {}}})", kind, startHour, hours);
    };
    // The weekend's 108 + 72 = 180 runs 12 hours past the week's 168, round to Monday noon. Hours
    // 12 to 108 fit exactly into the gap, while 11 to 13 would share an hour with it. HackAttack
    // may cover the whole week beside them, but WinterEvent at hour 120 collides with the weekend
    // although it stands in the other list.
    EXPECT_TRUE(loads(weekend + ',' + slot("ImperialTournament", 12, 96), slot("HackAttack", 0, 168)));
    EXPECT_FALSE(loads(weekend + ',' + slot("ImperialTournament", 11, 2), ""));
    EXPECT_FALSE(loads(weekend, slot("WinterEvent", 120, 1)));
    EXPECT_FALSE(loads(slot("TurboTournamentFinale", 0, 24), ""));
}

TEST_F(EventsTest, JoinsMayBeRepeatedAndWritesAddUp) {
    Run(Tournament::StrawberryTournament);
    ada.Http("PUT", "/v2/account", R"({"username":"Ada","avatar_url":"cat"})");
    const std::string board = Join(ada, 15);
    EXPECT_EQ(Join(ada, 15), board);
    EXPECT_EQ(Score(ben, board, 5).status, 400);
    EXPECT_EQ(Score(ada, "unknown", 5).status, 404);
    // 15 + 5000 = 5015: the repeated join added no points, and it left just one entry in the
    // listing too.
    EXPECT_EQ(FromJson<ApiRecord>(Score(ada, board, 5000).body).score, "5015");
    EXPECT_THAT(Own<ListingDTO>(ada, ServerObjects::JoinFinish).listing,
                ElementsAre(Field(&ListingItemDTO::type, "1")));

    // ben ties with ada's 5015 and still stands below. The table has 30 more rows besides the two
    // players.
    EXPECT_EQ(Join(ben, 5015), board);
    const std::vector<ApiRecord> table = Table(ben, board);
    ASSERT_THAT(table, SizeIs(32));
    EXPECT_EQ(ToJson(table[0]), ToJson(ApiRecord{board, ada.id, "Ada", "5015", "1", R"({"avatar_url":"cat"})"}));
    EXPECT_EQ(table[1].ownerId, ben.id);

    Skip(12h);
    // Row 2 is the best of the others, whose scores rise with time though no player writes them.
    // The huge score is then refused whole, and ada's stays at 5015.
    EXPECT_GT(ParseInt(Table(ben, board)[2].score), ParseInt(table[2].score));
    EXPECT_EQ(Score(ada, board, 2147483647).status, 429);
    EXPECT_EQ(ScoreOf(ada, board), "5015");
}

TEST_F(EventsTest, AFullBoardIsFollowedByANewOne) {
    const std::string first = Join(ada, 1);
    // ada is the first on the board, so players 2 to 20 fill it and the 21st gets another. ada's
    // repeated join still leads to the full one.
    for (int player = 2; player <= 21; ++player) {
        WirePlayer newcomer(server, std::to_string(player));
        EXPECT_EQ(Join(newcomer, 1) == first, player <= 20);
    }
    EXPECT_EQ(Join(ada, 1), first);
}

TEST_F(EventsTest, AFinalistGetsTwoResultsOfOneWeekAndClaimsOnce) {
    Run(Tournament::TurboTournamentQualification);
    const std::string board = Join(ada, 9000);
    const std::string finalRequest = ToJson(IdVersionDTO{board});
    EXPECT_TRUE(ben.IsRefused(ServerCommand::JoinTournamentFinal, finalRequest));
    Join(ben, 1);
    EXPECT_TRUE(ben.IsRefused(ServerCommand::JoinTournamentFinal, finalRequest)) << "1 point of a 300-point cutoff";
    // Joining again with a higher score lifts ben to the cutoff that 1 point missed. ben does not
    // ask for the finale again until later.
    Join(ben, 300);
    const std::string finale = ada.Ask(ServerCommand::JoinTournamentFinal, finalRequest).value;
    Score(ada, finale, 10);
    EXPECT_EQ(ada.Ask(ServerCommand::JoinTournamentFinal, finalRequest).value, finale);

    Skip(24h - 1s);
    // The finale starts from the qualification's 9000 and adds the 10 written to it: 9010. Both
    // results carry the same week.
    EXPECT_EQ(ToJson(History(ada)), ToJson(std::vector<HistoryRecord>{{board, 1, 3, 9000, 1, 2026},
                                                                      {finale, 1, 3, 9010, 1, 2026, {}, false, 20}}));
    // ben is told the finale's id but does not take part: 30 rows and ada's make 31, ben's history
    // has the qualification alone, and there is no reward to claim.
    EXPECT_EQ(ben.Ask(ServerCommand::JoinTournamentFinal, finalRequest).value, finale);
    EXPECT_THAT(History(ben), SizeIs(1));
    EXPECT_THAT(Table(ben, finale), SizeIs(31));
    EXPECT_EQ(Score(ada, board, 1).status, 400);

    EXPECT_TRUE(ben.IsRefused(ServerCommand::ConfirmTournamentReward, ToJson(IdDTO{finale})));
    EXPECT_FALSE(ada.IsRefused(ServerCommand::ConfirmTournamentReward, ToJson(IdDTO{finale})));
    EXPECT_TRUE(ada.IsRefused(ServerCommand::ConfirmTournamentReward, ToJson(IdDTO{finale})));
}

TEST_F(EventsTest, AForcedEndMakesWayForANewBoardAndWeek) {
    const std::string first = Join(ada, 1);
    ada.Ask(DebugCommand::ForceTournamentDelete, R"({"id":null})");
    EXPECT_THAT(History(ada), IsEmpty());
    // Ending the same board twice has to leave one result, as the two entries checked at the end
    // show. The forced end also moves the week on, from 1 to 2.
    for (const std::string& board : {first, first}) {
        ada.Ask(DebugCommand::ForceTournamentDelete, ToJson(IdDTO{board}));
    }
    const std::string second = Join(ada, 1);
    EXPECT_NE(second, first);
    ada.Ask(DebugCommand::ForceTournamentDelete, ToJson(IdDTO{second}));
    EXPECT_THAT(History(ada), ElementsAre(Field(&HistoryRecord::week, 1), Field(&HistoryRecord::week, 2)));
}

class RobberyTest : public EventsTest {
public:
    // Three hours lead past Monday noon into the HackAttack window, where ada starts with 0 and
    // ben with 400. The currency is sent once by name and once as 11, and both forms have to be
    // accepted.
    RobberyTest() {
        Skip(3h);
        ada.Ask(ServerCommand::SetWallet, R"({"energy_timer":0,"currencies":[{"name":"BitCoins","value":0}]})");
        ben.Ask(ServerCommand::SetWallet, R"({"energy_timer":0,"currencies":[{"name":11,"value":400}]})");
        board = ada.Ask(ServerCommand::JoinHackAttack).value;
        EXPECT_EQ(ben.Ask(ServerCommand::JoinHackAttack).value, board);
    }

    static std::int64_t Balance(WirePlayer& player) {
        return player.Ask<WalletDTO>(ServerCommand::GetWallet).currencies.at(0).value;
    }
    static void Change(WirePlayer& player, std::int64_t delta) {
        player.Ask(ServerCommand::UpdateWallet, ToJson(UpdateWalletDTO{{{TavelCurrencyType::BitCoins, delta}}}));
    }
    static HackAttackTargetDTO Target(WirePlayer& robber, int bet) {
        return robber.Ask<HackAttackTargetDTO>(ServerCommand::WhoToRob, ToJson(BetDTO{bet}));
    }

    /// Asks as often as raids can come, for a few minutes.
    bool Finds(WirePlayer& robber, const WirePlayer& victim, int bet) {
        // 40 tries of 5 seconds are 200 seconds of game time. On true, the latest answer was the
        // victim, so the robber's current ticket is for that victim and Robs can follow.
        for (int attempt = 0; attempt < 40; ++attempt) {
            Skip(5s);
            if (Target(robber, bet).id == victim.id) {
                return true;
            }
        }
        return false;
    }
    bool FindsBen(int bet) { return Finds(ada, ben, bet); }

    static bool Robs(WirePlayer& robber, const std::string& victim, int amount) {
        return !robber.IsRefused(ServerCommand::Robbed, ToJson(CoinsStealDTO{victim, std::to_string(amount)}));
    }
    void Rob(const std::string& victim, int amount) { Robs(ada, victim, amount); }
    bool Robs(const std::string& victim, int amount) { return Robs(ada, victim, amount); }

    std::string board;
};

TEST_F(RobberyTest, AWalletIsCreatedOnceAndIsTheScore) {
    EXPECT_EQ(ben.Command(ServerCommand::GetWallet).jsonData,
              R"({"vip":0,"energy_timer":0,"currencies":[{"name":11,"value":400}]})");
    EXPECT_EQ(ben.Ask(ServerCommand::SetWallet, R"({"currencies":[{"name":11,"value":9999}]})").value, "400");
    Change(ben, -150);
    EXPECT_EQ(ScoreOf(ben, board), "250");
    EXPECT_EQ(Score(ben, board, 100).status, 400);
    // 250 - 1000 stops at 0 instead of going negative.
    Change(ben, -1000);
    EXPECT_EQ(Balance(ben), 0);
    ben.Ask(ServerCommand::DeleteWallet);
    EXPECT_TRUE(ben.IsRefused(ServerCommand::GetWallet));
    EXPECT_TRUE(ben.IsRefused(ServerCommand::UpdateWallet, R"({"currencies":[{"name":11,"value":1}]})"));
}

TEST_F(RobberyTest, ARobberyNeedsItsTicketAndTakesNoMoreThanTheRulesRoundedDown) {
    EXPECT_FALSE(Robs(ben.id, 10));
    ASSERT_TRUE(FindsBen(1));
    Rob(ben.id, -10);
    EXPECT_EQ(Balance(ben), 400);

    // A robbery spends its ticket, as the second Robs below shows, so a new one is needed here.
    // 1000 is asked for and the cap lets 39 through: 400 - 39 = 361.
    ASSERT_TRUE(FindsBen(1));
    Rob(ben.id, 1000);
    EXPECT_FALSE(Robs(ben.id, 1000));
    EXPECT_EQ(ben.frames.back()["notifications"]["notifications"].Items().at(0)["code"], Json(15));
    EXPECT_EQ(Balance(ben), 361) << "a cap is drawn from 20 up to but not including 40";
    const MessageDTO note = Own<MessagesDTO>(ben, ServerObjects::Mail).messages.back();
    EXPECT_EQ(note.type, "robbery");
    EXPECT_EQ(note.text, "39");
    EXPECT_EQ(note.metadata.username, Table(ada, board, 1).at(0).username);

    // A quarter of 5 is 1, not 2.
    WirePlayer cy(server, "cy's phone");
    cy.Ask(ServerCommand::SetWallet, R"({"currencies":[{"name":11,"value":5}]})");
    cy.Ask(ServerCommand::JoinHackAttack);
    ASSERT_TRUE(Finds(ada, cy, 50));
    EXPECT_TRUE(Robs(cy.id, 5));
    EXPECT_EQ(Balance(cy), 4);
}

TEST_F(RobberyTest, BotsSeemRichEnoughForTheBetAndGetNoRicherForIt) {
    Change(ben, -400);
    const auto before = Table(ada, board);
    const auto target = Target(ada, 50);
    // 7996 is 4 * 1999: a quarter of the score shown has to cover the highest cap for this bet.
    EXPECT_GE(ParseInt(target.score), 7996);
    EXPECT_EQ(ToJson(Table(ada, board)), ToJson(before)) << "asking alone changes no score";
    Rob(target.id, 999999);
    EXPECT_EQ(Balance(ada), 1999) << "a cap is drawn from 1000 up to but not including 2000";
    const std::vector<ApiRecord> after = Table(ada, board);
    const auto bot = std::ranges::find(after, target.id, &ApiRecord::ownerId);
    const auto was = std::ranges::find(before, target.id, &ApiRecord::ownerId);
    // The loss comes off the score in the table, not off the richer one shown to the robber, and
    // it stops at 0. The 1 is leeway.
    EXPECT_LE(ParseInt(bot->score), std::max(0, ParseInt(was->score) - 1999) + 1);
}

TEST_F(RobberyTest, VictimsAreAskedForNoFasterThanRaidsCome) {
    const auto before = Table(ada, board);
    int answered = 0;
    for (int ask = 0; ask < 100; ++ask) {
        answered += ada.IsRefused(ServerCommand::WhoToRob, R"({"bet":50})") ? 0 : 1;
    }
    // Three requests are stored up and no time passes, so 97 of the 100 are refused. Five seconds
    // then bring back one.
    EXPECT_EQ(answered, 3);
    EXPECT_EQ(ToJson(Table(ada, board)), ToJson(before));
    Skip(5s);
    EXPECT_FALSE(ada.IsRefused(ServerCommand::WhoToRob, R"({"bet":50})"));
    EXPECT_TRUE(ada.IsRefused(ServerCommand::WhoToRob, R"({"bet":50})"));
}

TEST_F(RobberyTest, ARaidRobsOnlyTheVictimItWasGivenAndNoFasterThanSpins) {
    const HackAttackTargetDTO first = Target(ada, 50);
    const HackAttackTargetDTO second = Target(ada, 50);
    // The two answers may name the same victim, and then there is no earlier ticket to test.
    if (first.id != second.id) {
        EXPECT_FALSE(Robs(first.id, 2000)) << "a later raid's victim replaces the earlier one";
    }
    EXPECT_TRUE(Robs(second.id, 2000));
    // A minute fills the allowance up to three again, not to the twelve that 60 / 5 would give.
    // Refused requests bring no victim, so they are passed over.
    Skip(1min);
    int robberies = 0;
    for (int raid = 0; raid < 10; ++raid) {
        const ServerTransportProtocol reply = ada.Command(ServerCommand::WhoToRob, R"({"bet":50})");
        if (reply.error.empty()) {
            robberies += Robs(FromJson<HackAttackTargetDTO>(reply.jsonData.value()).id, 2000) ? 1 : 0;
        }
    }
    EXPECT_EQ(robberies, 3);
}

TEST_F(RobberyTest, ARobberTakesFromOneVictimOnceInASpellAndAVictimLosesAtMostAShareADay) {
    // One purchase a minute stays within the limit on a wallet's growth: 400 + 4 * 1500 = 6400.
    // The four hours then let the protection after the last purchase run out.
    for (int purchase = 0; purchase < 4; ++purchase) {
        Skip(1min);
        Change(ben, 1500);
    }
    Skip(4h);
    ASSERT_EQ(Balance(ben), 6400);

    ASSERT_TRUE(FindsBen(50));
    // A quarter of 6400 is 1600, less than the 2000 asked for, so 4800 remain.
    EXPECT_TRUE(Robs(ben.id, 2000));
    EXPECT_EQ(Balance(ben), 4800) << "a quarter of what the raid was shown";
    EXPECT_FALSE(FindsBen(50)) << "not the same victim again so soon";

    // Another robber finds what is left of the day's share, 30 % of 6400.
    WirePlayer cy(server, "cy's phone");
    cy.Ask(ServerCommand::JoinHackAttack);
    ASSERT_TRUE(Finds(cy, ben, 50));
    // 30 % of 6400 is 1920. 1600 of it is gone, so 320 are left to take: 4800 - 320 = 4480.
    EXPECT_TRUE(Robs(cy, ben.id, 2000));
    EXPECT_EQ(Balance(ben), 4480);
    WirePlayer dee(server, "dee's phone");
    dee.Ask(ServerCommand::JoinHackAttack);
    EXPECT_FALSE(Finds(dee, ben, 50)) << "nothing more to lose today";

    Skip(6h);
    EXPECT_FALSE(FindsBen(50)) << "a new spell, but the same day";
    // With these 18 hours a whole day has passed since the robberies, and a new share opens.
    Skip(18h);
    EXPECT_TRUE(FindsBen(50));
    EXPECT_TRUE(Robs(ben.id, 2000));
    EXPECT_LT(Balance(ben), 4480);
}

TEST_F(RobberyTest, APurchaseProtectsFromPlayersAndBotsForAWhile) {
    EXPECT_TRUE(ben.IsRefused(ServerCommand::UpdateWallet, R"({"currencies":[{"name":11,"value":1501}]})"));
    Change(ben, 1);
    EXPECT_TRUE(FindsBen(1)) << "neither a refused purchase nor a bitcoin that no purchase brings protects";
    Change(ben, -1);
    Skip(6h);
    Change(ben, 150);
    EXPECT_FALSE(FindsBen(1));
    // 400 + 150 = 550 is intact after three hours, so bots kept away too. Nine hours later a
    // robbery of 39 has left 511.
    Skip(3h);
    EXPECT_EQ(Balance(ben), 550);
    Skip(9h);
    EXPECT_EQ(Balance(ben), 511);
    EXPECT_TRUE(FindsBen(1));

    // A 48-hour window cannot outlast this skip. ada's ticket from the last search is void once
    // the event is over, and no new victim is named.
    Skip(48h);
    EXPECT_THAT(History(ben),
                ElementsAre(testing::AllOf(Field(&HistoryRecord::type, 89), Field(&HistoryRecord::score, 511))));
    Rob(ben.id, 10);
    EXPECT_EQ(Balance(ben), 511);
    EXPECT_TRUE(ada.IsRefused(ServerCommand::WhoToRob, R"({"bet":1})"));
}

TEST_F(RobberyTest, AVictimProtectedSinceTheRaidBeganKeepsAll) {
    // The ticket is older than the purchase, so the protection has to be checked at the robbery
    // too, not just when a victim is chosen.
    ASSERT_TRUE(FindsBen(1));
    Change(ben, 150);
    EXPECT_FALSE(Robs(ben.id, 30));
    EXPECT_EQ(Balance(ben), 550);
}

TEST_F(RobberyTest, AWalletGrowsOnlyByWhatPurchasesBring) {
    for (const std::int64_t delta : {std::int64_t{2147483647}, std::int64_t{1501}}) {
        EXPECT_TRUE(
            ben.IsRefused(ServerCommand::UpdateWallet, ToJson(UpdateWalletDTO{{{TavelCurrencyType::BitCoins, delta}}})))
            << delta;
    }
    EXPECT_EQ(Balance(ben), 400);

    // The wallet's creation took 400 of the two purchases' worth that a player may have made in a minute.
    Change(ben, 1500);
    // 400 + 1500 + 1500 = 3400 is more than 2 * 1500 = 3000, so the second purchase has to wait
    // for the next minute.
    EXPECT_TRUE(
        ben.IsRefused(ServerCommand::UpdateWallet, ToJson(UpdateWalletDTO{{{TavelCurrencyType::BitCoins, 1500}}})));
    EXPECT_EQ(Balance(ben), 1900);
    Skip(1min);
    Change(ben, 1500);
    EXPECT_EQ(Balance(ben), 3400);

    // Spending is the player's own affair.
    Change(ben, -3000);
    EXPECT_EQ(Balance(ben), 400);
}

TEST_F(RobberyTest, ANewWalletStartsWithWhatPurchasesCouldHaveBrought) {
    ben.Ask(ServerCommand::DeleteWallet);
    // Two minutes refill the allowance that the first wallet's 400 drew on.
    Skip(2min);
    EXPECT_EQ(ben.Ask(ServerCommand::SetWallet, R"({"currencies":[{"name":11,"value":100000}]})").value, "1500");
    EXPECT_EQ(Balance(ben), 1500);
    EXPECT_EQ(ben.Ask(ServerCommand::SetWallet, R"({"currencies":[{"name":11,"value":100000}]})").value, "1500");
    // Deleting a wallet does not give its allowance back: 1500 and 1500 use up the 3000, and the
    // third wallet starts at 0.
    ben.Ask(ServerCommand::DeleteWallet);
    EXPECT_EQ(ben.Ask(ServerCommand::SetWallet, R"({"currencies":[{"name":11,"value":100000}]})").value, "1500");
    ben.Ask(ServerCommand::DeleteWallet);
    EXPECT_EQ(ben.Ask(ServerCommand::SetWallet, R"({"currencies":[{"name":11,"value":100000}]})").value, "0")
        << "two purchases' worth in a minute, and no more";
    EXPECT_EQ(Balance(ben), 0);
}

TEST_F(EventsTest, PointsComeNoFasterThanSpinsOnEachBoard) {
    Run(Tournament::TurboTournamentQualification);
    // Three tournament symbols at the highest bet bring 250 points; a minute of them is the most at once.
    EXPECT_TRUE(ada.IsRefused(ServerCommand::JoinTournament, ToJson(ScoreDTO{"15001"})));
    const std::string board = Join(ada, 9000);
    // 9000 from the join and 6000 written here make 15000, a minute at 250 a second.
    EXPECT_EQ(Score(ada, board, 6000).status, 200);
    EXPECT_EQ(Score(ada, board, 1).status, 429);
    EXPECT_EQ(ScoreOf(ada, board), "15000");
    Skip(2s);
    // Two seconds bring back 500. The refused 501 must not use them up, or the next write would
    // fail.
    EXPECT_EQ(Score(ada, board, 501).status, 429);
    EXPECT_EQ(Score(ada, board, 500).status, 200);
    EXPECT_EQ(ScoreOf(ada, board), "15500");

    const std::string finale = ada.Ask(ServerCommand::JoinTournamentFinal, ToJson(IdVersionDTO{board})).value;
    EXPECT_EQ(Score(ada, finale, 15000).status, 200) << "a finale counts the same points again";
    EXPECT_EQ(Score(ada, finale, 1).status, 429);
}

}  // namespace
}  // namespace hollyfen

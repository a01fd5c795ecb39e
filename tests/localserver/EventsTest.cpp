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
        ada.Ask(DebugCommand::ClearEventsList);
        ada.Ask(DebugCommand::AddEventToList, ToJson(TournamentDTO{static_cast<int>(kind), Clock::UtcNow().ToString(),
                                                                   (Clock::UtcNow() + 24h).ToString()}));
    }

    static std::string Join(WirePlayer& player, int score) {
        return player.Ask(ServerCommand::JoinTournament, ToJson(ScoreDTO{std::to_string(score)})).value;
    }

    static HttpResponse Score(WirePlayer& player, const std::string& board, int points) {
        return player.Http("PUT", "/v2/tournament/" + board, ToJson(ApiRecordWrite{std::to_string(points)}));
    }

    static std::vector<ApiRecord> Table(WirePlayer& player, const std::string& board, int limit = 50) {
        return FromJson<ApiRecordList>(
                   player.Http("GET", fmt::format("/v2/tournament/{}/owner/{}?limit={}", board, player.id, limit)).body)
            .records;
    }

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
    EXPECT_EQ(std::ranges::count(list, "2026-02-27 12:00:00", &TournamentDTO::start_at),
              std::ranges::count(list, "2026-03-02 11:59:59", &TournamentDTO::end_at));
    EXPECT_GE(std::ranges::count(list, "2026-03-02 11:59:59", &TournamentDTO::end_at), 1);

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
    EXPECT_EQ(FromJson<ApiRecord>(Score(ada, board, 5000).body).score, "5015");
    EXPECT_THAT(Own<ListingDTO>(ada, ServerObjects::JoinFinish).listing,
                ElementsAre(Field(&ListingItemDTO::type, "1")));

    EXPECT_EQ(Join(ben, 5015), board);
    const std::vector<ApiRecord> table = Table(ben, board);
    ASSERT_THAT(table, SizeIs(32));
    EXPECT_EQ(ToJson(table[0]), ToJson(ApiRecord{board, ada.id, "Ada", "5015", "1", R"({"avatar_url":"cat"})"}));
    EXPECT_EQ(table[1].ownerId, ben.id);

    Skip(12h);
    EXPECT_GT(ParseInt(Table(ben, board)[2].score), ParseInt(table[2].score));
    EXPECT_EQ(Score(ada, board, 2147483647).status, 429);
    EXPECT_EQ(ScoreOf(ada, board), "5015");
}

TEST_F(EventsTest, AFullBoardIsFollowedByANewOne) {
    const std::string first = Join(ada, 1);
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
    const std::string finale = ada.Ask(ServerCommand::JoinTournamentFinal, finalRequest).value;
    Score(ada, finale, 10);
    EXPECT_EQ(ada.Ask(ServerCommand::JoinTournamentFinal, finalRequest).value, finale);

    Skip(24h - 1s);
    EXPECT_EQ(ToJson(History(ada)), ToJson(std::vector<HistoryRecord>{{board, 1, 3, 9000, 1, 2026},
                                                                      {finale, 1, 3, 9010, 1, 2026, {}, false, 20}}));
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
    RobberyTest() {
        Skip(3h);
        ada.Ask(ServerCommand::SetWallet, R"({"energy_timer":0,"currencies":[{"name":"BitCoins","value":0}]})");
        ben.Ask(ServerCommand::SetWallet, R"({"energyTimer":0,"currencies":[{"name":11,"value":400}]})");
        board = ada.Ask(ServerCommand::JoinHackAttack).value;
        EXPECT_EQ(ben.Ask(ServerCommand::JoinHackAttack).value, board);
    }

    static std::int64_t Balance(WirePlayer& player) {
        return player.Ask<WalletDTO>(ServerCommand::GetWallet).currencies.at(0).value;
    }
    static void Change(WirePlayer& player, std::int64_t delta) {
        player.Ask(ServerCommand::UpdateWallet, ToJson(UpdateWalletDTO{{{TavelCurrencyType::BitCoins, delta}}}));
    }

    bool FindsBen(int bet) {
        for (int attempt = 0; attempt < 40; ++attempt) {
            if (ada.Ask<HackAttackTargetDTO>(ServerCommand::WhoToRob, ToJson(BetDTO{bet})).id == ben.id) {
                return true;
            }
        }
        return false;
    }

    void Rob(const std::string& victim, int amount) {
        ada.Ask(ServerCommand::Robbed, ToJson(CoinsStealDTO{victim, std::to_string(amount)}));
    }
    bool Robs(const std::string& victim, int amount) {
        return !ada.IsRefused(ServerCommand::Robbed, ToJson(CoinsStealDTO{victim, std::to_string(amount)}));
    }

    std::string board;
};

TEST_F(RobberyTest, AWalletIsCreatedOnceAndIsTheScore) {
    EXPECT_EQ(ben.Command(ServerCommand::GetWallet).jsonData,
              R"({"vip":0,"energyTimer":0,"currencies":[{"name":11,"value":400}]})");
    ben.Ask(ServerCommand::SetWallet, R"({"currencies":[{"name":11,"value":9999}]})");
    Change(ben, -150);
    EXPECT_EQ(ScoreOf(ben, board), "250");
    EXPECT_EQ(Score(ben, board, 100).status, 400);
    Change(ben, -1000);
    EXPECT_EQ(Balance(ben), 0);
    ben.Ask(ServerCommand::DeleteWallet);
    EXPECT_TRUE(ben.IsRefused(ServerCommand::GetWallet));
    EXPECT_TRUE(ben.IsRefused(ServerCommand::UpdateWallet, R"({"currencies":[{"name":11,"value":1}]})"));
}

TEST_F(RobberyTest, ARobberyNeedsItsTicketAndIsCappedByBetAndBalance) {
    EXPECT_FALSE(Robs(ben.id, 10));
    ASSERT_TRUE(FindsBen(1));
    Rob(ben.id, -10);
    EXPECT_EQ(Balance(ben), 400);

    ASSERT_TRUE(FindsBen(1));
    Rob(ben.id, 1000);
    EXPECT_FALSE(Robs(ben.id, 1000));
    EXPECT_EQ(ben.frames.back()["notifications"]["notifications"].Items().at(0)["code"], Json(15));
    EXPECT_EQ(Balance(ben), 360);
    ASSERT_TRUE(FindsBen(50));
    Rob(ben.id, 1000);
    EXPECT_EQ(Balance(ben), 270);
    EXPECT_EQ(Balance(ada), 130);

    const MessageDTO note = Own<MessagesDTO>(ben, ServerObjects::Mail).messages.back();
    EXPECT_EQ(note.type, "robbery");
    EXPECT_EQ(note.text, "90");
    EXPECT_EQ(note.metadata.username, Table(ada, board, 1).at(0).username);
}

TEST_F(RobberyTest, BotsAlwaysHaveEnoughForTheBet) {
    Change(ben, -400);
    const auto target = ada.Ask<HackAttackTargetDTO>(ServerCommand::WhoToRob, R"({"bet":50})");
    EXPECT_GE(ParseInt(target.score), 8000);
    Rob(target.id, 1999);
    EXPECT_EQ(Balance(ada), 1999);
}

TEST_F(RobberyTest, APurchaseProtectsFromPlayersAndBotsForAWhile) {
    Skip(6h);
    Change(ben, 100);
    EXPECT_FALSE(FindsBen(1));
    Skip(3h);
    EXPECT_EQ(Balance(ben), 500);
    Skip(9h);
    EXPECT_EQ(Balance(ben), 460);
    EXPECT_TRUE(FindsBen(1));

    Skip(48h);
    EXPECT_THAT(History(ben),
                ElementsAre(testing::AllOf(Field(&HistoryRecord::type, 89), Field(&HistoryRecord::score, 460))));
    Rob(ben.id, 10);
    EXPECT_EQ(Balance(ben), 460);
    EXPECT_TRUE(ada.IsRefused(ServerCommand::WhoToRob, R"({"bet":1})"));
}

// What a scripted client gets from claims that no play is behind.

TEST_F(RobberyTest, ARaidRobsOnlyTheVictimItWasGivenAndNoFasterThanSpins) {
    for (int purchase = 0; purchase < 4; ++purchase) {
        Skip(1min);
        Change(ben, 1500);
    }
    Skip(4h);
    ASSERT_EQ(Balance(ben), 6400);

    ASSERT_TRUE(FindsBen(50));
    const std::string bot = ada.Ask<HackAttackTargetDTO>(ServerCommand::WhoToRob, R"({"bet":50})").id;
    if (bot != ben.id) {
        EXPECT_FALSE(Robs(ben.id, 2000)) << "a later raid's victim replaces the earlier one";
    }

    // As fast as it likes, for as long as the clock does not move.
    int robberies = 0;
    for (int raid = 0; raid < 100 && FindsBen(50); ++raid) {
        robberies += Robs(ben.id, 2000) ? 1 : 0;
    }
    EXPECT_EQ(robberies, 3);
    const std::int64_t left = Balance(ben);
    EXPECT_GE(left, 6400 - 3 * 1600);
    Skip(5s);
    ASSERT_TRUE(FindsBen(50));
    EXPECT_TRUE(Robs(ben.id, 2000));
    EXPECT_LT(Balance(ben), left);
    EXPECT_TRUE(FindsBen(50));
    EXPECT_FALSE(Robs(ben.id, 2000));
}

TEST_F(RobberyTest, AVictimProtectedSinceTheRaidBeganKeepsAll) {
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
    EXPECT_TRUE(FindsBen(1)) << "a refused purchase protects nothing";

    // The wallet's creation took 400 of the two purchases' worth that a player may have made in a minute.
    Change(ben, 1500);
    EXPECT_TRUE(
        ben.IsRefused(ServerCommand::UpdateWallet, ToJson(UpdateWalletDTO{{{TavelCurrencyType::BitCoins, 1500}}})));
    EXPECT_EQ(Balance(ben), 1900);
    Skip(1min);
    Change(ben, 1500);
    EXPECT_EQ(Balance(ben), 3400);

    // Spending is the player's own affair.
    Change(ben, -3000);
    EXPECT_EQ(Balance(ben), 400);

    // Nor does a new wallet hold more than a purchase brings.
    ben.Ask(ServerCommand::DeleteWallet);
    EXPECT_TRUE(ben.IsRefused(ServerCommand::SetWallet, R"({"currencies":[{"name":11,"value":100000}]})"));
    EXPECT_TRUE(ben.IsRefused(ServerCommand::GetWallet));
    Skip(2min);
    ben.Ask(ServerCommand::SetWallet, R"({"currencies":[{"name":11,"value":1500}]})");
    EXPECT_EQ(Balance(ben), 1500);
}

TEST_F(EventsTest, PointsComeNoFasterThanSpinsOnEachBoard) {
    Run(Tournament::TurboTournamentQualification);
    // Three tournament symbols at the highest bet bring 250 points; a minute of them is the most at once.
    EXPECT_TRUE(ada.IsRefused(ServerCommand::JoinTournament, ToJson(ScoreDTO{"15001"})));
    const std::string board = Join(ada, 9000);
    EXPECT_EQ(Score(ada, board, 6000).status, 200);
    EXPECT_EQ(Score(ada, board, 1).status, 429);
    EXPECT_EQ(ScoreOf(ada, board), "15000");
    Skip(2s);
    EXPECT_EQ(Score(ada, board, 501).status, 429);
    EXPECT_EQ(Score(ada, board, 500).status, 200);
    EXPECT_EQ(ScoreOf(ada, board), "15500");

    const std::string finale = ada.Ask(ServerCommand::JoinTournamentFinal, ToJson(IdVersionDTO{board})).value;
    EXPECT_EQ(Score(ada, finale, 15000).status, 200) << "a finale counts the same points again";
    EXPECT_EQ(Score(ada, finale, 1).status, 429);
}

}  // namespace
}  // namespace hollyfen

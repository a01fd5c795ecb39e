/*
 * Runs the debug options' server buttons against an in-memory server and judges them by the
 * commands that arrive there. A test connects, may plant an error reply with Refuse, runs an
 * option by its name and then moves the clock, so the retry rhythm shows in how many commands were
 * sent at each point. Clearing the canned replies lets the server answer for itself, which has to
 * end the retries. The last two tests look at what is sent and at what is wiped, not at timing.
 */
#include "core/wire/ServerNames.h"
#include "core/wire/TournamentRecords.h"
#include "game/debug/DebugOptions.h"
#include "game/server/NakamaServer.h"
#include "game/server/ServerCommunication.h"
#include "support/game/RulesTest.h"
#include "support/game/TestServer.h"

namespace hollyfen {
namespace {

/// The options' server actions against a server in memory that takes the debug commands.
class ServerActionsTest : public RulesTest {
protected:
    // Refused commands count too, and so does what the connection sends by itself, so the tests
    // compare with an earlier reading and not with zero.
    std::size_t SentCount(const char* cmd) { return server.Sent(cmd).size(); }

    /// An answer with an error, which the server never sees.
    void Refuse(const char* cmd) { server.cannedReplies[cmd] = {R"({"Code":14,"Message":"busy"})", "busy"}; }

    // Declared before the options, so the server is built first and outlives them.
    TestServer server{*this};
    DebugOptions options;
};

TEST_F(ServerActionsTest, ThePingIsSentAgainFiveSecondsAfterEachFailureUntilOneIsAnswered) {
    server.Connect();
    Advance(1s);
    // Read a second after connecting, so that the connection's own ping is already in the
    // baseline.
    const std::size_t before = SentCount(ServerCommand::Ping);
    Refuse(ServerCommand::Ping);
    ASSERT_TRUE(options.Run("Test"));
    Advance(1s);
    EXPECT_EQ(SentCount(ServerCommand::Ping), before + 1);
    // Eleven seconds after the run, the sends at about 0, 5 and 10 seconds add up to three.
    Advance(10s);
    EXPECT_EQ(SentCount(ServerCommand::Ping), before + 3);

    server.cannedReplies.clear();
    // The fourth send falls due at about 15 seconds, inside this step, and is the first to get a
    // real answer.
    Advance(5s);
    EXPECT_EQ(SentCount(ServerCommand::Ping), before + 4);
    // Answered: it stops.
    Advance(30s);
    EXPECT_EQ(SentCount(ServerCommand::Ping), before + 4);
}

TEST_F(ServerActionsTest, ThePingOutlastsAServerThatIsDownAndStopsOnceItIsAnswered) {
    NakamaServer& game = server.Connect();
    Advance(1s);
    server.isUp = false;
    ASSERT_TRUE(options.Run("Test"));
    Advance(60s);
    // How many pings were recorded during the outage does not matter here; what follows counts
    // from this value.
    const std::size_t whileDown = SentCount(ServerCommand::Ping);

    server.isUp = true;
    ASSERT_TRUE(Await(game.Connect()));
    Advance(25s);
    // The connection's own, and the test's.
    EXPECT_EQ(SentCount(ServerCommand::Ping), whileDown + 2);
    // A minute would hold twelve more five-second retries, so an unchanged count shows that the
    // answer ended them.
    Advance(60s);
    EXPECT_EQ(SentCount(ServerCommand::Ping), whileDown + 2);
}

TEST_F(ServerActionsTest, TheScheduleListsAreAskedForAgainUntilTheServerAnswers) {
    // Action and command names cross over: the action GetEventsList sends the weekday command.
    // Both log under the same prefix, so the id in the line is what tells which list came back.
    struct Case {
        const char* action;
        const char* command;
        const char* line;
    };
    // The hack attack (89) is only in the weekday list; the strawberry tournament (1) only in the other.
    for (const Case& test :
         {Case{"GetTournamentList", ServerCommand::GetEventsList, "[GetTournamentList] id: 1; "},
          Case{"GetEventsList", ServerCommand::GetEventsWeekdayList, "[GetTournamentList] id: 89; "}}) {
        SCOPED_TRACE(test.action);
        server.Connect();
        const std::size_t before = SentCount(test.command);
        Refuse(test.command);
        ASSERT_TRUE(options.Run(test.action));
        // Twelve seconds cover the sends at about 0, 5 and 10 seconds; the fourth, at 15, falls
        // into the next step of five.
        Advance(12s);
        EXPECT_EQ(SentCount(test.command), before + 3);
        EXPECT_FALSE(Logged(test.line));

        server.cannedReplies.clear();
        Advance(5s);
        EXPECT_EQ(SentCount(test.command), before + 4);
        EXPECT_TRUE(Logged(test.line));
        Advance(30s);
        EXPECT_EQ(SentCount(test.command), before + 4);
    }
}

TEST_F(ServerActionsTest, AScheduleEntryGoesAsTypedToTheListOfItsButton) {
    server.Connect();
    ASSERT_TRUE(options.Write("Tournament", "89"));
    ASSERT_TRUE(options.Write("StartAt", "2024-05-01 10:00:00"));
    ASSERT_TRUE(options.Write("EndAt", "2024-05-02 10:00:00"));
    ASSERT_TRUE(options.Run("SendTournamentList"));
    // The other two fields keep their text between the runs, so just the end changes. A word that
    // is no date shows that the text goes out unparsed, while the id becomes a number.
    ASSERT_TRUE(options.Write("EndAt", "tomorrow"));
    ASSERT_TRUE(options.Run("SendEventtList"));
    Advance(1s);
    EXPECT_THAT(server.Sent(DebugCommand::AddEventToList),
                testing::ElementsAre(R"({"id":89,"start_at":"2024-05-01 10:00:00","end_at":"2024-05-02 10:00:00"})"));
    EXPECT_THAT(server.Sent(DebugCommand::AddWeekdayEventToList),
                testing::ElementsAre(R"({"id":89,"start_at":"2024-05-01 10:00:00","end_at":"tomorrow"})"));
}

TEST_F(ServerActionsTest, CleanCollectionForgetsWhichTournamentsThePlayerWasIn) {
    NakamaServer& game = server.Connect();
    server.SkipTo(Tournament::StrawberryTournament);
    const auto joined = Await(game.Communication()->SendRequestAsync<StringDTO>(
        ServerCommand::JoinTournament, ScoreDTO{.score = "0", .version = "1.0", .os = "android", .cohort = "2"}));
    ASSERT_TRUE(joined.isSuccess);
    ASSERT_TRUE(Await(game.Communication()->SendRequestAsync<StringDTO>(DebugCommand::ForceTournamentDelete,
                                                                        IdDTO{joined.result->value}))
                    .isSuccess);
    // Makes sure that there is something to clean: the keys outlive the forced deletion, and
    // without this check a collection that was empty from the start would pass too.
    ASSERT_EQ(Await(game.CountKeysInCollection("Tournament")), 2);
    storage.PutData<std::string>("LastTournamentId", joined.result->value);
    storage.PutData<std::string>("LastFinaleId", "finale");

    ASSERT_TRUE(options.Run("CleanCollection"));
    Advance(1s);
    EXPECT_EQ(Await(game.CountKeysInCollection("Tournament")), 0);
    EXPECT_EQ(storage.TryGetData<std::string>("LastTournamentId"), "");
    EXPECT_EQ(storage.TryGetData<std::string>("LastFinaleId"), "");
}

}  // namespace
}  // namespace hollyfen

/*
 * Checks who hears the outcome of a command: registered listeners, the awaiter of a request, a
 * one-shot request, a request that repeats itself, the time lookup or a reward claim. The tests
 * prepare a TestServer, in some cases with canned answers, send commands and move time on with
 * Advance, StepFrames or Await. Outcomes are mostly flattened to strings in one shared list, so a
 * single comparison covers content, order and count.
 */
#include "game/server/RPCAsyncRequest.h"
#include "game/server/ServerCommunicationExtensions.h"
#include "game/server/ServerSignals.h"
#include "game/server/TimeProvider.h"
#include "game/server/matchmaking/MatchmakingManager.h"
#include "support/game/RulesTest.h"
#include "support/game/TestServer.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using namespace ServerCommunicationExtensions;

class CommandTest : public RulesTest {
public:
    void ListenTo(const char* cmd) {
        // Needs a connected server, because the listener is added through the registered
        // NakamaServer.
        GetManager<NakamaServer>().Communication()->AddListener<StringDTO>(
            cmd, owner, [this](const StringDTO& reply) { heard.push_back(reply.value); },
            [this](const ErrorValue& error) { heard.push_back(fmt::format("error {}", error.code)); });
    }

    void OneShot(const Owner& asker, const char* cmd) {
        // A question mark is added when no answer came, so a time-out or a lost server reads
        // differently from a refusal.
        RPCAsyncRequest<StringDTO>(
            asker, cmd, NullDTO{}, OneShotTimeout, [this](const StringDTO& reply) { heard.push_back(reply.value); },
            [this](const RPCFailure& failure) { heard.push_back(failure.message + (failure.unanswered ? "?" : "")); });
    }

    TestServer server{*this};
    std::vector<std::string> heard;
};

TEST_F(CommandTest, EachEnvelopeReachesListenersAndAwaitersAsItShould) {
    struct Case {
        ServerTransportProtocol envelope;
        std::vector<std::string> heard;
        bool awaitedSucceeds;
    };
    const Case cases[] = {
        {{R"({"value":"hello"})", ""}, {"hello"}, true},
        {{"", ""}, {}, true},
        {{std::nullopt, ""}, {}, false},
        {{R"({"Code":4,"Message":"no"})", "no"}, {"error 4"}, false},
        {{"", "no"}, {}, false},
        {{"rubbish", ""}, {"error -1"}, false},
    };
    ServerCommunication& commands = *server.Connect().Communication();
    ListenTo("hello");
    for (const Case& row : cases) {
        SCOPED_TRACE(ToJson(row.envelope));
        server.cannedReplies["hello"] = row.envelope;
        commands.SendRequest("hello");
        // Each row sends the command twice but expects at most one entry in heard, so an awaited
        // reply must not reach the listener as well.
        EXPECT_EQ(Await(commands.SendRequestAsync<StringDTO>("hello")).isSuccess, row.awaitedSucceeds);
        EXPECT_EQ(std::exchange(heard, {}), row.heard);
    }
    EXPECT_TRUE(Logged("jsonData response can't be empty. Request: hello"));
}

TEST_F(CommandTest, AFailingListenerWakesTheFailListeners) {
    ServerCommunication& commands = *server.Connect().Communication();
    const auto failing =
        commands.AddListener<StringDTO>(ServerCommand::SaveMetrics, owner, [] { throw Error("broken"); });
    ListenTo(ServerCommand::SaveMetrics);
    commands.SendRequest(ServerCommand::SaveMetrics);
    // The first answer must arrive while the throwing listener is still registered; once that is
    // removed, the same command is heard as ok.
    Advance(1s);
    ServerCommunication::RemoveListener(failing);
    commands.SendRequest(ServerCommand::SaveMetrics);
    Advance(1s);
    EXPECT_THAT(heard, ElementsAre("error -1", "ok"));
}

TEST_F(CommandTest, AOneShotTakesOnlyTheOutcomeOfItsOwnCall) {
    const auto& failures = Listen<RPCFailSignal>();
    server.Connect();
    // UpdateWallet is under way twice and ends differently, ok before the deletion and refused
    // after it, so outcomes have to be matched to the call and not to the command name.
    for (const char* cmd : {ServerCommand::SetWallet, ServerCommand::UpdateWallet, ServerCommand::DeleteWallet,
                            ServerCommand::UpdateWallet}) {
        OneShot(owner, cmd);
    }
    Advance(20s);
    EXPECT_THAT(heard, ElementsAre("0", "ok", "ok", "The player has no wallet"));
    EXPECT_EQ(failures.size(), 1U);
}

TEST_F(CommandTest, AOneShotFailsAtOnceByTimeOutOrWithItsSocket) {
    const auto& failures = Listen<RPCFailSignal>();
    OneShot(owner, ServerCommand::Ping);
    server.Connect();
    server.cannedReplies["mute"] = {"", "no"};
    OneShot(owner, "mute");
    {
        // This owner dies at the end of the block with both calls under way, and neither of them
        // may add to heard.
        const Owner gone;
        OneShot(gone, ServerCommand::Ping);
        OneShot(gone, "mute");
    }
    // Advances of 14.9 and 0.2 seconds enclose a time-out of 15: the mute call must still be
    // waiting after the first.
    Advance(14.9s);
    EXPECT_EQ(heard.size(), 1U);
    Advance(0.2s);

    OneShot(owner, ServerCommand::Ping);
    server.isUp = false;
    StepFrames(2);
    OneShot(owner, ServerCommand::Ping);
    EXPECT_THAT(heard, ElementsAre("ServeCommunication is null", "Timeout?", "The server cannot be reached?",
                                   "Server not connected !"));
    EXPECT_EQ(failures.size(), 2U);
}

// The body does not use the owner, but a coroutine's promise can be built from its parameters, and
// the test below relies on the repeats ending with that owner.
Task<StringDTO> AskForTime(const Owner& /*asker*/) {
    co_return co_await WaitForRequestSuccess<StringDTO>(Request{ServerCommand::Time}, 5s);
}

TEST_F(CommandTest, ARepeatedCommandWaitsForTheConnectionAndEndsWithItsOwner) {
    server.cannedReplies[ServerCommand::Time] = {"{}", "busy"};
    Owner impatient;
    AskForTime(impatient);
    const Task<StringDTO> time = AskForTime(owner);
    server.Connect();
    Advance(11s);
    // Two askers repeating every 5 seconds have sent twice each after 11 seconds. With one of them
    // ended, a single further send makes 5, and success stops the repeats.
    EXPECT_EQ(server.Sent(ServerCommand::Time).size(), 4U);

    impatient.EndLifetime();
    server.cannedReplies.clear();
    EXPECT_EQ(Await(time).value, "2026-03-02 10:00:15");
    Advance(10s);
    EXPECT_EQ(server.Sent(ServerCommand::Time).size(), 5U);
}

TEST_F(CommandTest, TheTimeProviderYieldsTheServersTimeOrNothing) {
    TimeProvider time;
    // Result is read without awaiting, so with no connection the task must already be finished
    // when it is returned.
    EXPECT_EQ(time.GetCurrentTime().Result(), std::nullopt);
    server.Connect();
    const auto answer = [&](const char* json) {
        server.cannedReplies[ServerCommand::Time] = {json, ""};
        return Await(time.GetCurrentTime());
    };
    EXPECT_EQ(answer(R"({"value":"2024-05-01  10:00:00"})"), DateTime(2024, 5, 1, 10, 0, 0));
    EXPECT_EQ(answer(""), std::nullopt);
    EXPECT_THROW(answer(R"({"value":"2024-05-01T10:00:00"})"), FormatError);
    TakeErrors();
}

TEST_F(CommandTest, AClaimAnsweredWithAnEmptyRecordFailsToItsCaller) {
    NakamaServer& connection = server.Connect();
    for (const std::optional<std::string>& jsonData : {std::optional<std::string>(), std::optional<std::string>("")}) {
        server.interceptHttp = [jsonData](const HttpRequest& request) -> std::optional<HttpResponse> {
            if (!request.target.starts_with("/v2/rpc/")) {
                // Only remote calls are replaced; an empty optional lets other requests go on to
                // the test server.
                return std::nullopt;
            }
            return HttpResponse{.body =
                                    ToJson(ApiRpc{RPCId::TakeReward, ToJson(ServerTransportProtocol{jsonData, ""})})};
        };
        EXPECT_THROW(Await(connection.CollectReward("gift")), ApiError) << jsonData.has_value();
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("refused"), HasSubstr("refused")));
}

TEST_F(CommandTest, MatchEventsComeOnceAndOnlyFromTheLatestSocket) {
    GameServerSocket first({});
    GameServerSocket second({});
    MatchmakingManager matches(first);
    matches.onMatchStateEvent.Add(owner, [this](const Json& state) { heard.push_back(state.AsString()); });
    matches.UpdateFrom(second);
    // Updating twice from the same socket must not subscribe twice, and the move to the second
    // socket must drop the first.
    matches.UpdateFrom(second);
    first.onMatchState.Raise("old");
    second.onMatchState.Raise("new");
    EXPECT_THAT(heard, ElementsAre("new"));
}

}  // namespace
}  // namespace hollyfen

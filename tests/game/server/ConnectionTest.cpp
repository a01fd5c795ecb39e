/*
 * Checks the life of a connection: how it starts, survives a restart, reopens a lost socket,
 * renews an expired or rejected session, and carries storage, account and leaderboard calls. A
 * TestServer stands at the other end and can be taken down or have its HTTP answers replaced. The
 * fixture counts login requests, so a test can tell one shared renewal from several separate ones.
 * Sessions are made to expire by moving test time on by two hours.
 */
#include "core/text/Base64.h"
#include "core/wire/TournamentRecords.h"
#include "game/server/Balancer.h"
#include "game/server/TestPlayer.h"
#include "support/game/RulesTest.h"
#include "support/game/TestServer.h"

namespace hollyfen {
namespace {

class ConnectionTest : public RulesTest {
public:
    ConnectionTest() {
        server.interceptHttp = [this](const HttpRequest& request) {
            // Counts a login and returns nothing, which leaves the answer to the test server. A
            // test that swaps this interceptor stops the count until it is put back.
            logins += request.target.starts_with("/v2/account/authenticate") ? 1 : 0;
            return std::nullopt;
        };
    }

    TestServer server{*this};
    int logins = 0;
};

TEST_F(ConnectionTest, TheStartKeepsTryingAndRegistersOnlyOnceConnected) {
    server.isUp = false;
    server.connector.Start(LoginType::Device);
    Advance(3s);
    EXPECT_EQ(ManagersHolder::TryGetManager<NakamaServer>(), nullptr);
    EXPECT_TRUE(Logged("Try reconnect after 1 sec"));

    server.isUp = true;
    // 1.5 seconds leave room for the next try, since the tries come 1 second apart.
    Advance(1.5s);
    NakamaServer& connection = GetManager<NakamaServer>();
    EXPECT_TRUE(connection.IsConnected());
    EXPECT_EQ(Await(connection.ReadDataAsync<StringDTO>({"UserData", "Version"}))->value, "1.0.0");
    EXPECT_FALSE(Logged(connection.Session()->token));
    EXPECT_FALSE(Logged(Device::Current().identifier));
}

TEST_F(ConnectionTest, ARestartKeepsTheConnectionAndDropsItsListeners) {
    NakamaServer& connection = server.Connect();
    int heard = 0;
    connection.Communication()->AddListener<StringDTO>(ServerCommand::Ping, owner, [&] { ++heard; });
    ManagersHolder::EndManagers();
    // The owner is still alive, so the listener must go with the managers: heard stays 0 although
    // a second Ping is sent. One login serves both starts.
    server.connector.Start(LoginType::Device);
    Advance(1s);

    EXPECT_EQ(&GetManager<NakamaServer>(), &connection);
    EXPECT_EQ(server.Sent(ServerCommand::Ping).size(), 2U);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(logins, 1);
}

TEST_F(ConnectionTest, ALostSocketWaitsForAReconnectWhichCallersShare) {
    NakamaServer& connection = server.Connect();
    server.isUp = false;
    Step(2h);
    server.isUp = true;
    // The server is back but the device is offline, so the attempt ends without a connection or a
    // login.
    Device::Current().isOnline = false;
    Await(connection.TryReconnect());
    Advance(1s);
    EXPECT_FALSE(connection.IsConnected());

    Device::Current().isOnline = true;
    for (int save = 0; save < 5; ++save) {
        // Five calls that are not awaited have to join one attempt: the first login plus one
        // renewal makes 2, not 6.
        connection.TryReconnect();
    }
    Advance(1s);
    EXPECT_TRUE(connection.IsConnected());
    EXPECT_EQ(logins, 2);

    // Only the session that made the account is kept.
    EXPECT_TRUE(Await(connection.Connect()));
    EXPECT_EQ(logins, 3);
}

TEST_F(ConnectionTest, ACommandOnAClosedSocketReopensIt) {
    NakamaServer& connection = server.Connect();
    server.isUp = false;
    StepFrames(2);
    server.isUp = true;
    // The command that finds the socket closed fails and is not kept for later; what it brings
    // about is the reconnect.
    EXPECT_FALSE(Await(connection.Communication()->SendRequestAsync<StringDTO>(ServerCommand::Time)).isSuccess);
    Advance(1s);
    EXPECT_TRUE(connection.IsConnected());
}

TEST_F(ConnectionTest, CallsOverHttpShareTheRenewalOfAnExpiredSession) {
    NakamaServer& connection = server.Connect();
    Advance(1s);
    clock.Advance(2h);
    // Both calls start before either is awaited, so they meet the expired session together and may
    // cost one login between them, 2 in all.
    const Task<> write = connection.WriteBytesAsync(ToJson(StringDTO{Base64::Encode("progress")}), "Save");
    const auto account = connection.GetAccountAsync();
    Await(write);
    EXPECT_TRUE(Await(account));
    EXPECT_EQ(Await(connection.ReadBytesAsync("Save")).bytes, "progress");
    EXPECT_EQ(logins, 2);
}

TEST_F(ConnectionTest, ASessionThatTheServerRejectsIsRenewedForTheNextCall) {
    NakamaServer& connection = server.Connect();
    // The counting interceptor is kept aside while requests are refused with 401, then put back in
    // time to count the login that the next call needs.
    const auto counting =
        std::exchange(server.interceptHttp, [](const HttpRequest&) { return HttpResponse{401, "{}"}; });
    EXPECT_THROW(Await(connection.GetDisplayName()), ApiError);
    TakeErrors();
    server.interceptHttp = counting;
    Await(connection.GetDisplayName());
    EXPECT_EQ(logins, 2);
}

TEST_F(ConnectionTest, ACallWhoseSessionRunsOutOnTheWayIsMadeOnceMore) {
    NakamaServer& connection = server.Connect();
    const Task<> write = connection.WriteBytesAsync(R"({"value":"YQ=="})", "Save");
    const auto account = connection.GetAccountAsync();
    // The session runs out after both calls were started, so they have to be repeated under a new
    // one without their callers noticing, and the renewal is shared.
    clock.Advance(2h);

    Await(write);
    EXPECT_TRUE(Await(account));
    EXPECT_EQ(Await(connection.ReadBytesAsync("Save")).bytes, "a");
    EXPECT_EQ(logins, 2);
}

TEST_F(ConnectionTest, BytesThatAreAbsentDifferFromBytesThatCouldNotBeRead) {
    NakamaServer& connection = server.Connect();
    const NakamaServer::StoredBytes absent = Await(connection.ReadBytesAsync("Save"));
    // wasRead without bytes means that nothing is stored. When wasRead is false, the answer was
    // unreadable or never came, and a caller can't conclude that there is no save.
    EXPECT_TRUE(absent.wasRead && !absent.bytes);
    server.interceptHttp = [](const HttpRequest&) { return HttpResponse{200, "<html>"}; };
    EXPECT_FALSE(Await(connection.ReadBytesAsync("Save")).wasRead);
    server.isUp = false;
    EXPECT_FALSE(Await(connection.ReadBytesAsync("Save")).wasRead);
}

TEST_F(ConnectionTest, StorageAccountAndLeaderboardGoThereAndBack) {
    NakamaServer& connection = server.Connect();
    for (const char* key : {"a", "b", "c"}) {
        Await(connection.WriteIntoCollection("My notes", key, ToJson(IdDTO{key})));
    }
    Await(connection.DeleteStorageObject("My notes", "b"));
    int pages = 0;
    EXPECT_EQ(Await(connection.ReadAllFromCollection("My notes", [&](int count) { pages = count; })).size(), 2U);
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(Await(connection.CountKeysInCollection("My notes")), 2);
    EXPECT_EQ(Await(server.AddPlayer("other").ReadDataAsync<IdDTO>({"My notes", "c"}, connection.UserId()))->id, "c");

    bool failed = false;
    EXPECT_FALSE(Await(connection.ReadDataAsync<IdDTO>({"My notes", "b"}, [&] { failed = true; })));
    EXPECT_TRUE(failed);

    // The write is not awaited, yet the read that follows must already see it.
    connection.WriteUserDataAsync(IdDTO{"seven"});
    EXPECT_EQ(Await(connection.ReadUserDataAsync<IdDTO>())->id, "seven");

    Await(connection.UpdateAccountAsync({.username = "Zoë", .displayName = "Z"}));
    // The second update sets the avatar alone, and the display name from the first must survive
    // it.
    Await(connection.UpdateAccountAsync({.avatarUrl = "cat"}));
    EXPECT_EQ(Await(connection.GetDisplayName()), "Z");
    Await(connection.SaveLeaderBoard("weekly", 12));
    Await(connection.GetLeaderBoard("weekly"));
    EXPECT_TRUE(Logged("Record for 'Zoë' score '12'"));
}

TEST_F(ConnectionTest, ARefusedSocialLoginKeepsTheSession) {
    NakamaServer& connection = server.Connect();
    const std::string user = connection.UserId();
    // A refused link must change neither the session nor the user, and the token passed in must
    // stay out of the log.
    EXPECT_THROW(Await(connection.LinkFacebook("social-token")), ApiError);
    TakeErrors();
    EXPECT_EQ(StoredSettings::Current().GetInt("LoginType"), 2);
    EXPECT_FALSE(Logged("social-token"));
    Await(connection.UnLinkFacebook());
    EXPECT_EQ(connection.UserId(), user);

    NakamaServer unknown(ProductionServer(), BuildSettings::Current().serverKey, {.type = LoginType::Unknown});
    EXPECT_FALSE(Await(unknown.Connect()));
}

TEST_F(ConnectionTest, TheBalancerNamesAServerForATestPlayer) {
    const auto answer = Await(Balancer::GetServerURL("Hollyfen", true));
    ASSERT_TRUE(answer);
    EXPECT_TRUE(Await(SendAsTestPlayer({"https", answer->server.url, answer->server.port},
                                       ServerCommand::JoinTournament, ScoreDTO{"5"})));

    server.isUp = false;
    EXPECT_FALSE(Await(Balancer::GetServerURL("Hollyfen")));
    EXPECT_TRUE(Logged("[Balancer] url content NULL"));
}

}  // namespace
}  // namespace hollyfen

/*
 * Sends requests to a server inside the test and checks who may log in, read, write, rename and
 * claim, and which limits apply. ada and ben are two players on the fixture's server; WirePlayer
 * carries their HTTP calls, commands and socket frames, while server.Handle takes requests built
 * by hand. Tests advance the shared clock to end sessions and refill allowances. Those that need
 * other options or a database of their own start another LocalServer with that same clock.
 */
#include <sys/stat.h>

#include "LocalServerTest.h"
#include "core/io/Files.h"
#include "core/io/TemporaryFolder.h"
#include "core/text/Strings.h"
#include "core/wire/MailRecords.h"
#include "localserver/ServerLimits.h"

namespace hollyfen {
namespace {

using AccessTest = LocalServerTest;

// Puts all objects into one request and keeps just the status, so a batch with one bad object can
// show whether the good one was held back.
int Write(WirePlayer& player, std::vector<ApiObjectWrite> objects) {
    return player.Http("PUT", "/v2/storage", ToJson(ApiObjectWrites{std::move(objects)})).status;
}

TEST_F(AccessTest, ADeviceKeepsItsAccountAndNeedsTheServerKey) {
    EXPECT_NE(ada.id, ben.id);
    EXPECT_EQ(WirePlayer(server, "ada's phone").id, ada.id);
    EXPECT_FALSE(FromJson<ApiLoginReply>(server.Handle(WirePlayer::LoginRequest("ada's phone")).body).created);
    EXPECT_TRUE(FromJson<ApiLoginReply>(server.Handle(WirePlayer::LoginRequest("a new phone")).body).created);

    // The second argument is the server key. A wrong key gives 401, an empty device name 400, and
    // a login through another provider 403, though the rest of that request is valid.
    EXPECT_EQ(server.Handle(WirePlayer::LoginRequest("ada's phone", "guessedkey")).status, 401);
    EXPECT_EQ(server.Handle(WirePlayer::LoginRequest("")).status, 400);
    HttpRequest social = WirePlayer::LoginRequest("ada's phone");
    social.target = "/v2/account/authenticate/facebook";
    EXPECT_EQ(server.Handle(social).status, 403);
}

TEST_F(AccessTest, ForgedForeignAndExpiredSessionsOpenNothing) {
    const std::vector<std::string> adas = Split(ada.token, '.');
    const std::vector<std::string> bens = Split(ben.token, '.');
    // Same options and clock, but a server of its own: its token for the same device name must
    // still mean nothing here.
    LocalServer other(Options(), clock);
    const auto expectRefused = [this](const std::string& token) {
        EXPECT_EQ(server.Handle({"GET", "/v2/account", "Bearer " + token}).status, 401) << token;
        EXPECT_EQ(server.Accept("/ws?token=" + token, {}), nullptr) << token;
    };
    expectRefused("");
    // ben's payload between ada's header and signature: the signature has to cover the payload.
    // The next token declares no algorithm and leaves its signature empty, keeping the final dot
    // so that it still has three parts.
    expectRefused(adas[0] + '.' + bens[1] + '.' + adas[2]);
    expectRefused(Base64::EncodeUrl(R"({"alg":"none"})") + '.' + bens[1] + '.');
    expectRefused(WirePlayer(other, "ada's phone").token);
    // This goes last: ada's token is unaltered, and an hour's age alone has to end it.
    clock.Advance(1h);
    expectRefused(ada.token);
}

TEST_F(AccessTest, OnlyPublicObjectsAreSeenByOthers) {
    // The first object names no permission and so stays private. The second one's key is full of
    // SQL punctuation and has to be stored as plain text.
    ASSERT_EQ(Write(ada, {{"Data", "save", R"({"a":1})"},
                          {"Data", "'); DROP TABLE objects;--", R"({"b":2})", StoragePermission::Everyone}}),
              200);

    EXPECT_EQ(ada.Read("Data", "save", ada.id), R"({"a":1})");
    EXPECT_EQ(ben.Read("Data", "save", ada.id), "");
    EXPECT_EQ(ben.Read("UserData", "Mail", ada.id), "");
    const auto listed = FromJson<ApiObjects>(ben.Http("GET", "/v2/storage/Data?limit=10").body);
    ASSERT_EQ(listed.objects.size(), 1U);
    EXPECT_EQ(listed.objects[0].value, R"({"b":2})");

    // Two ways to delete ada's object: by naming its owner, and by collection and key alone. The
    // replies are not looked at; what counts is that ada still reads the object.
    ben.Http("PUT", "/v2/storage/delete", ToJson(ApiObjectIds{{{"Data", "save", ada.id}}}));
    ben.Ask(RPCId::RemoveFromCollection, R"({"collection":"Data","elementKey":"save"})");
    EXPECT_EQ(ada.Read("Data", "save", ada.id), R"({"a":1})");
}

TEST_F(AccessTest, ARefusedWriteChangesNothing) {
    // Each batch starts with this valid object, so the empty read at the end shows that none of
    // the refused batches was stored in part.
    const ApiObjectWrite good{"Data", "save", "{}"};
    EXPECT_EQ(Write(ada, {good, {"Tournament", "History", "{}"}}), 403);
    EXPECT_EQ(Write(ada, {good, {"UserData", "Mail", "{}"}}), 403);
    EXPECT_EQ(Write(ada, {good, {"Data", "other", "not json"}}), 400);
    EXPECT_EQ(Write(ada, {good, {"Data", "other", "{}", 7}}), 400);
    // The text alone has MaxBodySize characters, so the JSON around it takes the object over the
    // limit.
    EXPECT_EQ(Write(ada, {good, {"Data", "big", ToJson(StringDTO{std::string(ServerLimits::MaxBodySize, 'x')})}}), 400);
    EXPECT_EQ(ada.Http("PUT", "/v2/storage/delete", ToJson(ApiObjectDeletions{{{"UserData", "Mail"}}})).status, 403);
    EXPECT_EQ(ada.Read("Data", "save", ada.id), "");
}

TEST_F(AccessTest, NoPlayerTakesAnotherOnesNameInAnyCase) {
    const auto rename = [](WirePlayer& player, const std::string& name) {
        return player.Http("PUT", "/v2/account", ToJson(ApiAccountUpdate{.username = name, .avatarUrl = "cat"})).status;
    };
    const auto nameOf = [](WirePlayer& player) {
        return FromJson<ApiAccount>(player.Http("GET", "/v2/account").body).user;
    };
    const std::string bens = nameOf(ben).username;
    EXPECT_EQ(rename(ada, bens), 409);
    EXPECT_EQ(rename(ada, ToLower(bens)), 409);
    // The first letter is outside ASCII, so ignoring case has to work on Unicode letters: ben's
    // ÅSA below meets ada's Åsa.
    ASSERT_EQ(rename(ada, "åsa"), 200);
    EXPECT_EQ(rename(ada, "Åsa"), 200) << "a player may change the case of a name of one's own";
    EXPECT_EQ(rename(ben, "ÅSA"), 409);
    // One's own current name can be sent again: the check for a taken name has to leave out the
    // player who asks.
    EXPECT_EQ(rename(ben, bens), 200);
    EXPECT_EQ(nameOf(ada).username, "Åsa");
    EXPECT_EQ(nameOf(ada).avatarUrl, "cat") << "the first rename went through whole";
    EXPECT_EQ(nameOf(ben).username, bens);

    // A name that was given up is free again.
    ASSERT_EQ(rename(ada, "Ada"), 200);
    EXPECT_EQ(rename(ben, "åsa"), 200);
}

TEST_F(AccessTest, NamesThatOnlyLookDifferentAreOneName) {
    const auto rename = [](WirePlayer& player, const std::string& name) {
        return player.Http("PUT", "/v2/account", ToJson(ApiAccountUpdate{.username = name})).status;
    };
    ASSERT_EQ(rename(ada, "Alice"), 200);
    // ada holds Alice throughout the loop. Each entry has to come down to that name once invisible
    // characters, outer spaces, styled forms and letters from other alphabets are levelled out.
    for (const char* lookAlike : {
             "Al\u200Bice",           // a zero-width space
             "\u0410lice",            // a Cyrillic capital A
             "\uFF21lice",            // a fullwidth A
             "Alice ",                // a trailing space
             "\u00A0Alice",           // a leading space that does not break
             "\U0001D400lice",        // a mathematical bold A
             "Ali\u0441e",            // a Cyrillic small es
             "\u0391li\u0441\u0435",  // Greek and Cyrillic together
             "A\u2060lice\uFE0F",     // a word joiner and a variation selector
         }) {
        EXPECT_EQ(rename(ben, lookAlike), 409) << lookAlike;
    }
    EXPECT_EQ(rename(ben, "\u200B \u200D"), 400) << "a name that shows nothing is no name";
    EXPECT_EQ(rename(ben, "Alicia"), 200);
    EXPECT_EQ(rename(ben, "Zoe\u0308"), 200);
    EXPECT_EQ(rename(ada, "Zo\u00EB"), 409) << "a letter with its accent, or the two apart";
    // U+FB01 is the ligature of f and i, so ada becomes fiona. FIONA matches only if the ligature
    // is split and case is ignored as well.
    EXPECT_EQ(rename(ada, "\uFB01ona"), 200);
    EXPECT_EQ(rename(ben, "FIONA"), 409) << "a ligature is its letters";
}

TEST_F(AccessTest, OneAddressMakesAccountsNoFasterThanAHouseholdNeedsThem) {
    const auto logIn = [this](const std::string& device, const std::string& peer) {
        HttpRequest request = WirePlayer::LoginRequest(device);
        request.peer = peer;
        return server.Handle(request).status;
    };
    int made = 0;
    // Stops at the first refusal: phones 0 to 9 get accounts and phone 10 does not. The bound of
    // 100 keeps the loop finite should no refusal come.
    for (int device = 0; device < 100 && logIn(fmt::format("phone {}", device), "203.0.113.7") == 200; ++device) {
        ++made;
    }
    EXPECT_EQ(made, 10);
    EXPECT_EQ(logIn("phone 3", "203.0.113.7"), 200) << "an account that exists still logs in";
    EXPECT_EQ(logIn("another phone", "198.51.100.1"), 200) << "each address has its own allowance";
    // Six minutes give back one account, not ten: phone 10 gets in and phone 11 is refused.
    clock.Advance(6min);
    EXPECT_EQ(logIn("phone 10", "203.0.113.7"), 200);
    EXPECT_EQ(logIn("phone 11", "203.0.113.7"), 429);
}

TEST_F(AccessTest, LeaderboardsTakeWhatPlayCanScoreAndCountIntoTheQuota) {
    const auto write = [](WirePlayer& player, const std::string& board, const std::string& score) {
        return player.Http("POST", "/v2/leaderboard/" + board, ToJson(ApiRecordWrite{score})).status;
    };
    EXPECT_EQ(write(ada, "best", "9223372036854775807"), 429);
    EXPECT_EQ(write(ada, "best", "-5"), 400);
    // This uses up the whole allowance. What is charged is the rise over the old best, so one
    // second later the step from 15000 to 15250 costs just the 250 that have come back.
    EXPECT_EQ(write(ada, "best", "15000"), 200);
    EXPECT_EQ(write(ada, "other", "1"), 429) << "one allowance for all of a player's boards";
    EXPECT_EQ(write(ada, "best", "15000"), 200) << "the same best again costs nothing";
    clock.Advance(1s);
    ada.LogIn();
    EXPECT_EQ(write(ada, "best", "15250"), 200);
    EXPECT_EQ(FromJson<ApiRecordList>(ada.Http("GET", "/v2/leaderboard/best?limit=1").body).records.at(0).score,
              "15250");

    int rows = 0;
    // A score of 0 costs no points, so it is the number of rows that stops ben. A storage write is
    // then refused too, because both draw on the same quota.
    while (rows <= ServerLimits::MaxObjectsPerPlayer && write(ben, fmt::format("board {}", rows), "0") == 200) {
        ++rows;
    }
    EXPECT_EQ(rows, ServerLimits::MaxObjectsPerPlayer - 1) << "boards share the quota with the welcome letter";
    EXPECT_EQ(Write(ben, {{"Data", "one more", "{}"}}), 429);
}

TEST_F(AccessTest, APlayersStorageHasAQuotaAndDeletesMakeRoomAgain) {
    const auto count = [this] { return ada.Ask<Int32DTO>(RPCId::CollectionCount, R"({"value":"Data"})").value; };
    std::vector<ApiObjectWrite> many;
    // Runs up to and including the maximum, which makes one object too many even for an empty
    // quota. The refusal has to leave the count at 0.
    for (int key = 0; key <= ServerLimits::MaxObjectsPerPlayer; ++key) {
        many.push_back({"Data", std::to_string(key), "{}"});
    }
    EXPECT_EQ(Write(ada, many), 429);
    EXPECT_EQ(count(), 0);
    many.resize(ServerLimits::MaxObjectsPerPlayer - 1);
    EXPECT_EQ(Write(ada, many), 200);
    EXPECT_EQ(Write(ada, {{"Data", "one more", "{}"}}), 429) << "the server's own objects count too";
    EXPECT_EQ(Write(ben, {{"Data", "one more", "{}"}}), 200) << "every player has a quota of one's own";
    EXPECT_EQ(Write(ada, {{"Data", "0", R"({"a":1})"}}), 200) << "an object may still be replaced";
    EXPECT_EQ(ada.Http("PUT", "/v2/storage/delete", ToJson(ApiObjectDeletions{{{"Data", "1"}}})).status, 200);
    EXPECT_EQ(Write(ada, {{"Data", "one more", "{}"}}), 200);

    // 3 << 20 is 3145728 characters, or 3 MiB, plus the JSON around them. A few of these reach the
    // byte quota long before the object count matters.
    const std::string large = ToJson(StringDTO{std::string(3 << 20, 'x')});
    int written = 0;
    while (Write(ben, {{"Large", std::to_string(written), large}}) == 200 && written < 4) {
        ++written;
    }
    EXPECT_EQ(written, static_cast<int>(ServerLimits::MaxBytesPerPlayer / large.size()));
    ben.Http("PUT", "/v2/storage/delete", ToJson(ApiObjectDeletions{{{"Large", "0"}}}));
    EXPECT_EQ(Write(ben, {{"Large", "again", large}}), 200);
}

TEST_F(AccessTest, BadCommandsGetAnErrorThatCallersCanRead) {
    // A failed command reports twice, as error text and as JSON in jsonData with a numeric Code,
    // and both have to be filled.
    const ServerTransportProtocol envelope = ada.Command(ServerCommand::JoinTournament, R"({"score":"many"})");
    EXPECT_NE(envelope.error, "");
    EXPECT_EQ(Json::Parse(envelope.jsonData.value())["Code"], Json(3));

    // No JSON, JSON that is no object, and an unknown call. Each is answered over the same socket,
    // so bad input does not end the connection. The third has to stay last, because the cid check
    // after the loop reads its reply.
    for (const char* frame : {"rubbish", "[]", R"({"cid":"7","rpc":{"id":"unknown"}})"}) {
        ada.socket->Receive(frame);
        EXPECT_TRUE(ada.frames.back()["error"].IsObject()) << frame;
    }
    EXPECT_EQ(ada.frames.back()["cid"], Json("7"));
    EXPECT_EQ(ada.Http("GET", "/v2/storage/%zz").status, 400);
}

TEST_F(AccessTest, DebugCommandsNeedADebugServer) {
    LocalServer::Options options = Options();
    options.debug = false;
    LocalServer production(options, clock);
    WirePlayer player(production, "phone");
    // The same commands go to both servers. ada's accepts them, so it is the debug option that
    // makes the difference, and it rules RemoveFromCollection as well.
    for (const char* command :
         {DebugCommand::ForceTournamentDelete, DebugCommand::CreateHackAttack, DebugCommand::ClearEventsList,
          DebugCommand::ClearWeekdayEventsList, RPCId::RemoveFromCollection}) {
        EXPECT_TRUE(player.IsRefused(command)) << command;
        EXPECT_FALSE(ada.IsRefused(command)) << command;
    }
    EXPECT_NE(production.Handle({"GET", "/get-server/dev/Hollyfen"}).status, 200);
}

TEST_F(AccessTest, TheWelcomeGiftIsGrantedOnceToItsOwnerAndNotAfterItExpires) {
    const auto idOfGift = [](WirePlayer& player) {
        return ToJson(IdDTO{Own<MessagesDTO>(player, ServerObjects::Mail).messages.at(0).id});
    };
    EXPECT_TRUE(ben.IsRefused(RPCId::TakeReward, idOfGift(ada)));
    EXPECT_EQ(ada.Ask(RPCId::TakeReward, idOfGift(ada)).value, "ok");
    EXPECT_TRUE(ada.IsRefused(RPCId::TakeReward, idOfGift(ada)));
    // ben has not taken this gift, so its age alone can refuse it.
    Skip(31 * 24h);
    EXPECT_TRUE(ben.IsRefused(RPCId::TakeReward, idOfGift(ben)));
}

TEST_F(AccessTest, TheServerMakesItsOwnFileAndTouchesNoOtherOne) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    LocalServer::Options options = Options();
    // Starts a server on the file and closes it again at once. A refusal has to be an Error that
    // names the file; an exception of an unrelated type would end the test.
    const auto opens = [&](const fs::path& file) {
        options.database = file;
        try {
            LocalServer opened(options, clock);
            return true;
        } catch (const Error& error) {
            EXPECT_TRUE(Contains(error.what(), file.string())) << error.what();
            return false;
        }
    };

    const fs::path own = folder.Path() / "server.db";
    ASSERT_TRUE(opens(own));
    // A new database can be read and written by its owner alone. Later starts keep the permissions
    // they find, so the group bit added next survives.
    EXPECT_EQ(fs::status(own).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(own, fs::perms::group_read, fs::perm_options::add);
    ASSERT_TRUE(opens(own));
    EXPECT_EQ(fs::status(own).permissions() & fs::perms::group_read, fs::perms::group_read) << "left as it was";

    const fs::path text = folder.Path() / "passwd";
    Files::Write(text, "root:x:0:0::/root:/bin/sh\n");
    fs::permissions(text, fs::perms::owner_all | fs::perms::others_read);
    const fs::path link = folder.Path() / "link.db";
    fs::create_symlink(text, link);
    // Links are refused whatever they lead to, even to the server's own database.
    const fs::path ownLink = folder.Path() / "own-link.db";
    fs::create_symlink(own, ownLink);
    const fs::path empty = folder.Path() / "empty";
    Files::Write(empty, "");
    // Opening a named pipe can wait for its other end, so the server has to recognize it before a
    // plain open.
    const fs::path pipe = folder.Path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const fs::path other = folder.Path() / "other.db";
    {
        // The braces close the database before its bytes are read for the later comparison. The
        // table makes it a valid database that belongs to something else.
        Database(other, Database::Durability::Process).RunScript("CREATE TABLE songs (title TEXT)");
    }
    const std::string otherBytes = Files::Read(other);

    for (const fs::path& refused : {text, link, ownLink, empty, pipe, folder.Path(), other}) {
        EXPECT_FALSE(opens(refused)) << refused;
    }
    // Refusing is not enough: contents and permissions have to be unchanged, and no write-ahead
    // log may appear next to the foreign database.
    EXPECT_EQ(Files::Read(text), "root:x:0:0::/root:/bin/sh\n");
    EXPECT_EQ(fs::status(text).permissions(), fs::perms::owner_all | fs::perms::others_read);
    EXPECT_EQ(Files::Read(empty), "");
    EXPECT_EQ(Files::Read(other), otherBytes);
    EXPECT_FALSE(fs::exists(folder.Path() / "other.db-wal"));
}

TEST_F(AccessTest, TheServerReadsNoAssetThroughALinkThatLeadsOut) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path assets = folder.Path() / "assets";
    for (const char* name :
         {"server/settings.json", "server/rota.json", "configs/TournamentConfig.json", "configs/HackAttackConfig.json",
          "configs/HackAttackChestRewardsConfig.json", "configs/MessageConfig.json"}) {
        Files::Write(assets / name, Files::Read(fs::path("assets") / name));
    }
    // The plain copy loads, which shows that the link made afterwards is what changes the result.
    EXPECT_NO_THROW(ServerRules::Load(assets));
    fs::rename(assets / "configs/MessageConfig.json", folder.Path() / "outside.json");
    fs::create_symlink(folder.Path() / "outside.json", assets / "configs/MessageConfig.json");
    // The load goes on without the linked config instead of throwing, and ElementsAre demands
    // exactly one logged error for it.
    EXPECT_EQ(ServerRules::Load(assets).robberyMailType, "");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("MessageConfig.json: a link leads out")));
}

TEST_F(AccessTest, TheFileKeepsSessionsAndTheVersionButNoDeviceIdentifier) {
    const TemporaryFolder folder;
    LocalServer::Options options = Options();
    options.database = folder.Path() / "server.db";
    std::string token;
    {
        // The inner scope ends the first server, so the bytes searched below are those of a closed
        // database.
        LocalServer first(options, clock);
        WirePlayer player(first, "a-secret-identifier");
        token = player.token;
        EXPECT_EQ(player.Read("ApplicationSetup", "AndroidSettings", ""), "");
    }
    EXPECT_FALSE(Contains(Files::Read(options.database), "a-secret-identifier"));

    // 1.52 has no exact float value, so the expected text also shows that the version is written
    // in its short form.
    options.rules.settings.productionVersion = 1.52F;
    LocalServer second(options, clock);
    // A token from the first server opens a session on the second: what tokens are checked against
    // has to live in the database they share.
    EXPECT_EQ(second.Handle({"GET", "/v2/account", "Bearer " + token}).status, 200);
    EXPECT_EQ(WirePlayer(second, "phone").Read("ApplicationSetup", "AndroidSettings", ""),
              R"({"productionVersion":1.52,"updateLink":"https://hollyfen.example/"})");
}

}  // namespace
}  // namespace hollyfen

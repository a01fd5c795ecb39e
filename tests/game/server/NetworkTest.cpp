/*
 * Runs the client against the server over sockets on the loopback address. The server is either a
 * thread in this program, which can turn slow or answer rubbish, or a separate process that can be
 * killed and started again on its database. Network traffic needs real time, so the fixture sleeps
 * a little in each frame before it hands over what has arrived; tests with the separate process
 * also set the test clock to the system's. Some tests speak HTTP or WebSocket by hand through a
 * plain socket, to control each byte.
 */
#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/io/Files.h"
#include "core/savestream/SaveStream.h"
#include "core/text/Base64.h"
#include "core/text/Strings.h"
#include "core/wire/HackAttackRecords.h"
#include "core/wire/MailRecords.h"
#include "core/wire/TournamentRecords.h"
#include "core/wire/WalletRecords.h"
#include "game/common/TavelWallet.h"
#include "game/server/NakamaServer.h"
#include "game/server/saves/NakamaSaveSystem.h"
#include "localserver/LocalServer.h"
#include "localserver/net/ServerListener.h"
#include "platform/server/NetworkTransport.h"
#include "support/core/WirePlayer.h"
#include "support/game/RulesTest.h"

// The client and the server over real sockets.

namespace hollyfen {
namespace {

constexpr const char* ServerKey = "networkkey";

/// The local server on a thread of its own, which can be told to misbehave.
class ThreadedServer final : public IServerEndpoint {
public:
    enum class Mood { Honest, Slow, Rubbish };

    // Members are built in the order of their declaration, so the thread starts last, when the
    // server, the listener and the counter exist. It is also destroyed first: Stop lets Run
    // return, and the jthread joins before the listener and the server go.
    explicit ThreadedServer(const Clock& clock, const ServerListener::Options& listening = {})
        : _server({.serverKey = ServerKey, .rules = ServerRules::Load("assets")}, clock),
          _listener(*this, listening),
          _thread([this] { _listener.Run(); }) {}
    ~ThreadedServer() override { _listener.Stop(); }

    int Port() const { return _listener.Port(); }

    HttpResponse Handle(const HttpRequest& request) override {
        Dawdle();
        // The mood is read after the wait, so a request held back under Slow is answered in the
        // mood that released it.
        return mood == Mood::Rubbish ? HttpResponse{200, Rubbish()} : _server.Handle(request);
    }

    std::unique_ptr<Socket> Accept(std::string_view target, FrameSink send) override {
        return _server.Accept(target, [this, send = std::move(send)](const std::string& frame) {
            Dawdle();
            // The rubbish takes over the cid of the frame it replaces, where it has a place for
            // one, so that the client can tie it to the waiting call.
            send(mood == Mood::Rubbish ? ReplaceAll(Rubbish(), "CID", Json::Parse(frame)["cid"].AsString()) : frame);
        });
    }

    std::atomic<Mood> mood = Mood::Honest;

private:
    void Dawdle() const {
        // Holds its thread for as long as the mood is Slow, so a test has to set another mood
        // before the server is destroyed, or a held request would keep it waiting.
        while (mood == Mood::Slow) {
            std::this_thread::sleep_for(1ms);
        }
    }

    std::string Rubbish() {
        static constexpr std::array Answers{"<html>",
                                            "[1,2",
                                            R"({"cid":5,"token":7})",
                                            R"({"cid":"CID"})",
                                            R"({"cid":"CID","rpc":{"payload":"?"}})",
                                            R"({"cid":"CID","error":[]})",
                                            R"({"notifications":7,"token":"a.b\r\n.c"})"};
        // The answers are dealt out in turn, to HTTP requests and socket frames alike: the eighth
        // is the first again.
        return Answers.at(_answered++ % Answers.size());
    }

    LocalServer _server;
    ServerListener _listener;
    std::size_t _answered = 0;
    std::jthread _thread;
};

/// `hollyfen-server`, which the build puts beside this program.
class ServerProcess {
public:
    ServerProcess(const std::filesystem::path& database, int port) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("hollyfen-server");
        // The shell prints its own process id and exec then turns it into the server, so the id
        // that is read is the server's. With port 0 the system picks a free port, and the line the
        // server prints tells which.
        const std::string command =
            fmt::format("echo $$; exec '{}' --db '{}' --listen 127.0.0.1:{} --server-key {} --debug", program.string(),
                        database.string(), port, ServerKey);
        _output = popen(command.c_str(), "r");
        // Waits for the line that says the server listens, so clients can connect as soon as the
        // constructor returns. If the program ends early, fewer than two values are read.
        if (std::fscanf(_output, "%d Listening on 127.0.0.1:%d", &_process, &_port) != 2) {
            throw Error("hollyfen-server did not start");
        }
    }

    /// Gives it no chance to tidy up.
    ~ServerProcess() {
        // pclose waits for the process to end, so the kill has to come first. Afterwards the
        // database can be opened by a successor.
        kill(_process, SIGKILL);
        pclose(_output);
    }

    int Port() const { return _port; }

private:
    std::FILE* _output;
    pid_t _process = 0;
    int _port = 0;
};

class NetworkTest : public RulesTest {
public:
    static NakamaServer ConnectionTo(int port, const char* device = "phone") {
        return {{"http", "127.0.0.1", port}, ServerKey, {device}};
    }

    template <class Reply = StringDTO, class T = NullDTO>
    Reply Ask(NakamaServer& player, const char* cmd, T data = {}) {
        // value() throws when the command failed, which ends the test at that point; a refusal
        // that is expected has to be checked through SendRequestAsync.
        return Await(player.Communication()->SendRequestAsync<Reply>(cmd, data)).result.value();
    }

    // Declared before the scope that refers to it, so it outlives that scope. emplace builds a new
    // transport in the same storage, which keeps the scope's reference usable.
    std::optional<NetworkTransport> transport{std::in_place};
    Ambient<IServerTransport>::Scope installed{*transport};

private:
    void RunFrame(Seconds elapsed) override {
        // Gives the sockets and other threads 4 ms of real time per frame, since test time alone
        // moves no data. Deliver comes before the base frame, so that frame sees what has arrived.
        std::this_thread::sleep_for(4ms);
        transport->Deliver();
        RulesTest::RunFrame(elapsed);
    }
};

TEST_F(NetworkTest, TwoPlayersMeetAndAKilledServerLosesNothing) {
    const auto database = platform.dataFolder.Path() / "shared.db";
    std::optional<ServerProcess> server(std::in_place, database, 0);
    const int port = server->Port();
    // The server is another process on the system's time, so the test clock is set to match; the
    // tournament's start and end, worked out here, would otherwise be judged by a different time
    // there.
    clock.Set(SystemClock().ReadUtc());
    NakamaServer ada = ConnectionTo(port, "ada's phone");
    NakamaServer ben = ConnectionTo(port, "ben's phone");
    ASSERT_TRUE(Await(ada.Connect()) && Await(ben.Connect()));
    int mailNotices = 0;
    ben.onNotificationRecievedEvent.Add(owner, [&] { ++mailNotices; });

    Ask(ada, DebugCommand::ClearEventsList);
    Ask(ada, DebugCommand::AddEventToList,
        TournamentDTO{1, (Clock::UtcNow() - 1h).ToString(), (Clock::UtcNow() + 1h).ToString()});
    const std::string board = Ask(ada, ServerCommand::JoinTournament, ScoreDTO{"7000"}).value;
    EXPECT_EQ(Ask(ben, ServerCommand::JoinTournament, ScoreDTO{"6000"}).value, board);

    Ask(ada, DebugCommand::CreateHackAttack);
    Ask(ben, ServerCommand::SetWallet, WalletDTO{.currencies = {{TavelCurrencyType::BitCoins, 400}}});
    EXPECT_EQ(Ask(ada, ServerCommand::JoinHackAttack).value, Ask(ben, ServerCommand::JoinHackAttack).value);
    // The server offers a victim no faster than raids come, so an ask that is refused waits for the next.
    for (int attempt = 0;; ++attempt) {
        ASSERT_LT(attempt, 60);
        const auto target =
            Await(ada.Communication()->SendRequestAsync<HackAttackTargetDTO>(ServerCommand::WhoToRob, BetDTO{1}))
                .result;
        if (target && target->id == ben.UserId()) {
            break;
        }
        if (!target) {
            std::this_thread::sleep_for(5s);
        }
    }
    Ask(ada, ServerCommand::Robbed, CoinsStealDTO{ben.UserId(), "30"});
    EXPECT_TRUE(StepUntil([&] { return mailNotices == 1; }));

    const std::string save(500'000, 's');
    Await(ada.WriteBytesAsync(ToJson(StringDTO{Base64::Encode(save)}), "SaveContainer"));
    // ben joined with 6000, so 2000 more make the 8000 that must still stand after the restart.
    EXPECT_EQ(Await(ben.Communication()->ApplyTournamentPoints(board, 2000))->score, "8000");

    server.reset();
    ASSERT_TRUE(StepUntil([&] { return !ada.IsConnected() && !ben.IsConnected(); }));
    EXPECT_FALSE(Await(ada.Connect()));
    // The same port, because ada and ben keep the address they were made with.
    server.emplace(database, port);
    ASSERT_TRUE(Await(ada.Connect()) && Await(ben.Connect()));

    for (NakamaServer* player : {&ada, &ben}) {
        const std::vector<ApiRecord> table = Await(player->Communication()->ViewTournamentTable(board))->records;
        EXPECT_EQ(table.at(0).ownerId + table.at(0).score, ben.UserId() + "8000");
        EXPECT_EQ(table.at(1).ownerId + table.at(1).score, ada.UserId() + "7000");
    }
    const MessageDTO robbery = Await(ben.ReadDataAsync<MessagesDTO>(ServerObjects::Mail))->messages.back();
    EXPECT_EQ(robbery.text + robbery.metadata.username, "30" + ada.UserName());
    // 400 less the 30 that ada took.
    EXPECT_EQ(Ask<WalletDTO>(ben, ServerCommand::GetWallet).currencies.at(0).value, 370);
    EXPECT_TRUE(Await(ada.ReadBytesAsync("SaveContainer")).bytes == save);
    // A save can't be read by another player, even one who knows the owner's id.
    EXPECT_FALSE(Await(ben.ReadDataAsync<StringDTO>({"BytesData", "SaveContainer"}, ada.UserId())));
}

TEST_F(NetworkTest, AScriptedClientGetsNoMoreThanPlayCouldHaveBrought) {
    std::optional<ServerProcess> server(std::in_place, platform.dataFolder.Path() / "shared.db", 0);
    clock.Set(SystemClock().ReadUtc());
    NakamaServer ada = ConnectionTo(server->Port(), "ada's phone");
    NakamaServer ben = ConnectionTo(server->Port(), "ben's phone");
    ASSERT_TRUE(Await(ada.Connect()) && Await(ben.Connect()));
    const auto refused = [this](NakamaServer& player, const char* cmd, const auto& record) {
        return !Await(player.Communication()->SendRequestAsync<StringDTO>(cmd, record)).isSuccess;
    };
    const auto balance = [&](NakamaServer& player) {
        return Ask<WalletDTO>(player, ServerCommand::GetWallet).currencies.at(0).value;
    };

    Ask(ada, DebugCommand::CreateHackAttack);
    for (NakamaServer* player : {&ada, &ben}) {
        Ask(*player, ServerCommand::SetWallet, WalletDTO{.currencies = {{TavelCurrencyType::BitCoins, 1500}}});
        Ask(*player, ServerCommand::JoinHackAttack);
    }
    EXPECT_TRUE(
        refused(ada, ServerCommand::UpdateWallet, UpdateWalletDTO{{{TavelCurrencyType::BitCoins, 2147483647}}}));
    // A wallet that exists is not overwritten: the command goes through, but the balance stays
    // 1500.
    Ask(ada, ServerCommand::SetWallet, WalletDTO{.currencies = {{TavelCurrencyType::BitCoins, 9999}}});
    EXPECT_EQ(balance(ada), 1500);

    // Raid after raid, as fast as it can, each for the most that the bet allows.
    const auto start = std::chrono::steady_clock::now();
    for (int raid = 0; raid < 20; ++raid) {
        const auto target =
            Await(ada.Communication()->SendRequestAsync<HackAttackTargetDTO>(ServerCommand::WhoToRob, BetDTO{1}));
        if (target.isSuccess) {
            refused(ada, ServerCommand::Robbed, CoinsStealDTO{target.result->id, "40"});
        }
    }
    const auto seconds = [](auto since) {
        return static_cast<int>(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - since).count());
    };
    // Three raids at the start, one for each 5 seconds of real time, and one for rounding. After
    // 12 seconds that is 3 + 2 + 1 = 6 raids, so ada may hold at most 1500 + 6 * 39 = 1734.
    const int raids = 3 + seconds(start) / 5 + 1;
    EXPECT_GE(balance(ben), 1500 - 39) << "39 at most, and from one victim once in a long while";
    EXPECT_LE(balance(ada), 1500 + raids * 39) << "39 at most, in each raid that spins allow";

    Ask(ada, DebugCommand::ClearEventsList);
    Ask(ada, DebugCommand::AddEventToList,
        TournamentDTO{1, (Clock::UtcNow() - 1h).ToString(), (Clock::UtcNow() + 1h).ToString()});
    EXPECT_TRUE(refused(ada, ServerCommand::JoinTournament, ScoreDTO{"2000000000"}));
    const std::string board = Ask(ada, ServerCommand::JoinTournament, ScoreDTO{"250"}).value;
    const auto scoring = std::chrono::steady_clock::now();
    for (int write = 0; write < 20; ++write) {
        try {
            Await(ada.Communication()->ApplyTournamentPoints(board, 1000));
        } catch (const Error&) {
        }
    }
    const int score = ParseInt(Await(ada.Communication()->ViewTournamentTable(board))->records.at(0).score);
    // The allowance is 15,000 at once and 250 more per second, so after 2 seconds the upper bound
    // is 15,750. From 250 in steps of 1000 the score reaches 14,250 before a step would pass
    // 15,000, hence a lower bound of 14,000.
    EXPECT_LE(score, 15'000 + 250 * (seconds(scoring) + 1));
    EXPECT_GE(score, 15'000 - 1000) << "what play could have brought is taken";
}

TEST_F(NetworkTest, ASlowServerTimesOutAndItsLateAnswersHarmNothing) {
    ThreadedServer server(clock);
    NakamaServer player = ConnectionTo(server.Port());
    ASSERT_TRUE(Await(player.Connect()));

    server.mood = ThreadedServer::Mood::Slow;
    const auto command = player.Communication()->SendRequestAsync<StringDTO>(ServerCommand::Time);
    EXPECT_THROW(Await(SendHttpRequest({"http", "127.0.0.1", server.Port()}, {"GET", "/"}, 100ms)), UnansweredError);
    // The command has no answer yet, so it must end by its own time-out within these 31 seconds of
    // test time.
    Step(31s);
    EXPECT_TRUE(command.IsDone() && !command.Result().isSuccess);

    server.mood = ThreadedServer::Mood::Honest;
    // The answers held back are released now, and Ping must still get its own.
    EXPECT_EQ(Ask(player, ServerCommand::Ping).value, "ok");
}

TEST_F(NetworkTest, RubbishFailsTheCallAndNothingElse) {
    ThreadedServer server(clock);
    NakamaServer player = ConnectionTo(server.Port());
    ASSERT_TRUE(Await(player.Connect()));
    Ask(player, ServerCommand::Ping);

    server.mood = ThreadedServer::Mood::Rubbish;
    std::vector<Task<ServerCommunication::RequestResult<StringDTO>>> commands;
    for (int answer = 0; answer < 7; ++answer) {
        commands.push_back(player.Communication()->SendRequestAsync<StringDTO>(ServerCommand::Time));
    }
    // No rubbish was dealt out before, so the sixth command should meet the sixth answer, which
    // carries its cid and an error. Awaiting it lets the socket's answers go out before the
    // newcomers draw theirs.
    Await(commands.at(5));
    for (int answer = 0; answer < 7; ++answer) {
        NakamaServer newcomer = ConnectionTo(server.Port());
        EXPECT_FALSE(Await(newcomer.Connect()));
    }
    // Some of the answers carry no matching cid, and a call that got one of those is left to its
    // time-out.
    Step(31s);
    for (const auto& command : commands) {
        EXPECT_FALSE(Await(command).isSuccess);
    }

    server.mood = ThreadedServer::Mood::Honest;
    EXPECT_EQ(Ask(player, ServerCommand::Ping).value, "ok");
}

TEST_F(NetworkTest, ADroppedServerFailsWhatIsUnderWay) {
    std::optional<ThreadedServer> server(std::in_place, clock);
    NakamaServer player = ConnectionTo(server->Port());
    ASSERT_TRUE(Await(player.Connect()));
    server.reset();
    const auto command = player.Communication()->SendRequestAsync<StringDTO>(ServerCommand::Time);
    EXPECT_FALSE(Await(player.ReadBytesAsync("SaveContainer")).wasRead);
    EXPECT_FALSE(Await(command).isSuccess);
    EXPECT_FALSE(player.IsConnected());
}

TEST_F(NetworkTest, SavesGoOnWhateverTheServerDoesAndAReinstallGetsThemBack) {
    constexpr auto Money = TavelCurrencyType::Money;
    scheduler.SetWorkersInline(false);
    ThreadedServer server(clock);
    NakamaServer player = ConnectionTo(server.Port());
    ASSERT_TRUE(Await(player.Connect()));
    ManagersHolder::AddManager(player);
    auto& wallet = ManagersHolder::Create<TavelWallet>();
    NakamaSaveSystem saves(true);
    Await(saves.Load());
    saves.AddSaveable(wallet);

    using enum ThreadedServer::Mood;
    // Honest comes last: it releases what Slow held back and lets the final saves reach the
    // server. Three rounds of 100 make the 300 expected.
    for (const auto mood : {Rubbish, Slow, Honest}) {
        server.mood = mood;
        wallet.Increase(Money, 100);
        for (int save = 0; save < 14; ++save) {
            saves.SaveAndWait();
            StepFrames();
        }
    }
    const auto coinsOnServer = [&] {
        const auto bytes = Await(player.ReadBytesAsync("SaveContainer")).bytes;
        return bytes ? FromSaveStream<SaveContainer>(*bytes).Find<TavelWallet>()->GetCurrency(Money) : 0;
    };
    ASSERT_TRUE(StepUntil([&] { return coinsOnServer() == 300; }, 2s));

    // With the local file gone, the 300 has to come from the server.
    Files::Remove(platform.dataFolder.Path() / "save.dat");
    NakamaSaveSystem reinstalled(true);
    Await(reinstalled.Load());
    EXPECT_EQ(reinstalled.TryGetSave<TavelWallet>()->GetCurrency(Money), 300);
}

/// Everything that the server answers before it hangs up.
std::string Converse(int port, std::string_view request) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const timeval limit{.tv_sec = 5};
    // Without this limit a server that fails to hang up would block the test for good; with it
    // recv gives up after 5 seconds without data and the loop ends.
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    // The server may hang up while the request is still going out; MSG_NOSIGNAL gives an error in
    // place of the signal that would end the program.
    send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    std::array<char, 4096> piece{};
    for (ssize_t size = 0; (size = recv(connection, piece.data(), piece.size(), 0)) > 0;) {
        answer.append(piece.data(), static_cast<std::size_t>(size));
    }
    close(connection);
    return answer;
}

TEST_F(NetworkTest, TheServerHangsUpOnMalformedAndSlowRequestsAndAnswersOversizedOnesFirst) {
    const ThreadedServer server(clock, {.patience = 200ms});
    // The second request stops in mid line and is dropped once the patience of 200 ms runs out.
    for (const std::string_view request : {"\x16\x03 nonsense\r\n\r\n", "GET /v2/acc"}) {
        EXPECT_EQ(Converse(server.Port(), request), "") << request;
    }

    std::string headers = "GET /v2/account HTTP/1.1\r\n";
    for (int header = 0; header < 10'000; ++header) {
        headers += "X-Many: 1\r\n";
    }
    // Just 65,536 bytes of the announced 99,999,999 are sent, so the 413 has to follow from the
    // Content-Length. The headers of the last case come to about 110,000 bytes.
    const std::vector<std::pair<std::string, std::string>> oversized{
        {"PUT /v2/storage HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n" + std::string(64 << 10, 'x'), "413"},
        {"GET /v2/" + std::string(9000, 'a') + " HTTP/1.1\r\n\r\n", "431"},
        {headers + "\r\n", "431"},
    };
    for (const auto& [request, status] : oversized) {
        const std::string answer = Converse(server.Port(), request);
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 " + status)) << answer.substr(0, 40);
        EXPECT_TRUE(Contains(answer, "Connection: close")) << answer;
    }
}

TEST_F(NetworkTest, ASocketThatItsClientClosesAnswersTheClose) {
    ThreadedServer server(clock);
    const std::string token =
        FromJson<ApiLoginReply>(server.Handle(WirePlayer::LoginRequest("phone", ServerKey)).body).token;
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(server.Port()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const timeval limit{.tv_sec = 5};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    ASSERT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    std::string answer;
    const auto readUntil = [&](const std::string& end) {
        std::array<char, 4096> piece{};
        for (ssize_t size = 0;
             !answer.ends_with(end) && (size = recv(connection, piece.data(), piece.size(), 0)) > 0;) {
            answer.append(piece.data(), static_cast<std::size_t>(size));
        }
    };
    const std::string upgrade = "GET /ws?status=false&token=" + token +
                                " HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n";
    send(connection, upgrade.data(), upgrade.size(), MSG_NOSIGNAL);
    readUntil("\r\n\r\n");
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 101")) << answer.substr(0, 40);
    // Code 1000, masked as a client's frames are.
    const std::string closing("\x88\x82\x01\x02\x03\x04\x02\xea", 8);
    // The last two bytes unmask as 02 ^ 01 = 03 and ea ^ 02 = e8, and 0x03e8 is 1000. The server's
    // own frame must carry the same code unmasked.
    send(connection, closing.data(), closing.size(), MSG_NOSIGNAL);
    answer.clear();
    readUntil(std::string("\x88\x02\x03\xe8", 4));
    EXPECT_EQ(answer, std::string("\x88\x02\x03\xe8", 4));
    close(connection);
}

TEST_F(NetworkTest, AListeningAddressThatIsNoAddressIsNamedInTheRefusal) {
    // The listener is built before the thread, so the error reaches the caller from the
    // constructor.
    EXPECT_THAT([&] { ThreadedServer(clock, {.address = "nohost", .port = 20999}); },
                testing::ThrowsMessage<ArgumentError>(testing::HasSubstr("not \"nohost\"")));
}

TEST_F(NetworkTest, ASecureServerNeedsATrustedCertificateForItsName) {
    const auto certificate = platform.dataFolder.Path() / "certificate.pem";
    const auto key = platform.dataFolder.Path() / "key.pem";
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=localhost -addext "
        "subjectAltName=DNS:localhost -out '{}' -keyout '{}' 2>/dev/null",
        certificate.string(), key.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    const ThreadedServer server(clock, {.certificate = certificate, .privateKey = key});
    // Each player lives and dies inside this call, so none is left on the old transport when it is
    // replaced.
    const auto connects = [&](const char* url) {
        NakamaServer player(ServerAddress::Parse(fmt::format("{}:{}", url, server.Port())), ServerKey, {"phone"});
        return Await(player.Connect()) && Ask(player, ServerCommand::Ping).value == "ok";
    };

    EXPECT_FALSE(connects("https://localhost"));
    transport.emplace(certificate);
    EXPECT_TRUE(connects("https://localhost"));
    // The certificate is trusted by now but names localhost alone, so the bare address still
    // fails. Plain HTTP fails because the port speaks TLS.
    EXPECT_FALSE(connects("https://127.0.0.1"));
    EXPECT_FALSE(connects("http://localhost"));
}

}  // namespace
}  // namespace hollyfen

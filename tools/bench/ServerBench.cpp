#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "core/io/Files.h"
#include "core/io/TemporaryFolder.h"
#include "core/text/Base64.h"
#include "core/text/Strings.h"
#include "core/time/Clock.h"
#include "core/wire/HackAttackRecords.h"
#include "core/wire/ServerNames.h"
#include "core/wire/TournamentRecords.h"
#include "core/wire/WalletRecords.h"
#include "localserver/LocalServer.h"
#include "localserver/net/ServerListener.h"
#include "platform/server/NetworkTransport.h"
#include "support/core/WirePlayer.h"

namespace hollyfen {
namespace {

using namespace std::chrono_literals;

/// A server on a file, as the game embeds it, with the week that the tests play, on the Monday afternoon of its hack
/// attack.
struct MeasuredServer {
    static LocalServer::Options Options(const std::filesystem::path& file, int playersPerBoard) {
        LocalServer::Options options{
            .database = file, .serverKey = WirePlayer::ServerKey, .rules = ServerRules::Load("assets"), .debug = true};
        options.rules.rota = ServerRules::LoadRota("tests/support/data/full-rota.json");
        options.rules.playersPerBoard = playersPerBoard;
        return options;
    }

    explicit MeasuredServer(int playersPerBoard = ServerRules().playersPerBoard)
        : server(Options(folder.Path() / "server.db", playersPerBoard), clock) {
        Pass(3h);
    }

    /// Moves the clock, and renews the sessions before they run out, as the game does.
    void Pass(TimeSpan time) {
        clock.Advance(time);
        if ((sinceLogin += time) >= TimeSpan(30min)) {
            sinceLogin = {};
            ada.LogIn();
            ben.LogIn();
        }
    }

    TemporaryFolder folder;
    ManualClock clock;
    LocalServer server;
    WirePlayer ada{server, "ada's phone"};
    WirePlayer ben{server, "ben's phone"};
    TimeSpan sinceLogin;
};

/// The copy of a late game's save, as the game sends it after every few saves.
void WriteSaveCopy(benchmark::State& state) {
    MeasuredServer measured;
    const std::string copy = ToJson(
        ApiObjectWrites{{{"BytesData", "SaveContainer",
                          ToJson(StringDTO{Base64::Encode(Files::Read("tests/fixtures/late-game-save.dat"))})}}});
    for ([[maybe_unused]] auto iteration : state) {
        if (measured.ada.Http("PUT", "/v2/storage", copy).status != HttpResponse::Ok) {
            state.SkipWithError("the copy was refused");
            break;
        }
    }
}

/// A raid: the victim, then the robbery, five seconds apart as in play.
void Raid(benchmark::State& state) {
    MeasuredServer measured;
    measured.ben.Ask(ServerCommand::SetWallet, R"({"currencies":[{"name":11,"value":1500}]})");
    measured.ada.Ask(ServerCommand::JoinHackAttack);
    measured.ben.Ask(ServerCommand::JoinHackAttack);
    for ([[maybe_unused]] auto iteration : state) {
        measured.Pass(5s);
        const auto target = measured.ada.Ask<HackAttackTargetDTO>(ServerCommand::WhoToRob, R"({"bet":1})");
        if (!measured.ada.Command(ServerCommand::Robbed, ToJson(CoinsStealDTO{target.id, "30"})).error.empty()) {
            state.SkipWithError("the robbery was refused");
            break;
        }
    }
}

/// Tournament points as a spin brings them, a second apart.
void ScorePoints(benchmark::State& state) {
    MeasuredServer measured;
    measured.ada.Ask(DebugCommand::ClearEventsList);
    measured.ada.Ask(DebugCommand::AddEventToList, ToJson(TournamentDTO{1, measured.clock.ReadUtc().ToString(),
                                                                        (measured.clock.ReadUtc() + 24h).ToString()}));
    const std::string board = measured.ada.Ask(ServerCommand::JoinTournament, R"({"score":"10"})").value;
    for ([[maybe_unused]] auto iteration : state) {
        measured.Pass(1s);
        if (measured.ada.Http("PUT", "/v2/tournament/" + board, R"({"score":"15"})").status != HttpResponse::Ok) {
            state.SkipWithError("the points were refused");
            break;
        }
    }
}

/// The board around the player, as the tournament's windows read it, with a thousand players on it. Each read is timed,
/// for the median and the 99th percentile, in milliseconds.
void ReadBoard(benchmark::State& state) {
    constexpr int Players = 1000;
    constexpr int Page = 50;
    state.SetLabel("target: median 5 ms");
    MeasuredServer measured(Players);
    measured.ada.Ask(DebugCommand::ClearEventsList);
    measured.ada.Ask(DebugCommand::AddEventToList, ToJson(TournamentDTO{1, measured.clock.ReadUtc().ToString(),
                                                                        (measured.clock.ReadUtc() + 24h).ToString()}));
    std::vector<std::unique_ptr<WirePlayer>> others;
    for (int player = 0; player < Players - 1; ++player) {
        others.push_back(std::make_unique<WirePlayer>(measured.server, "phone " + std::to_string(player)));
        others.back()->Ask(ServerCommand::JoinTournament, R"({"score":")" + std::to_string(player % 97 + 1) + R"("})");
    }
    const std::string board = measured.ada.Ask(ServerCommand::JoinTournament, R"({"score":"40"})").value;
    const std::string around = fmt::format("/v2/tournament/{}/owner/{}?limit={}", board, measured.ada.id, Page);
    const auto page = FromJson<ApiRecordList>(measured.ada.Http("GET", around).body).records;
    // Far down a board of the thousand, which a board of the shipped size could not put her.
    const auto own = std::ranges::find(page, measured.ada.id, &ApiRecord::ownerId);
    if (page.size() != Page || own == page.end() || ParseInt(own->rank) <= Page) {
        state.SkipWithError("the players are not on one board");
        return;
    }
    std::vector<double> reads;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        const HttpResponse response = measured.ada.Http("GET", around);
        reads.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (response.status != HttpResponse::Ok) {
            state.SkipWithError("the board could not be read");
            return;
        }
    }
    std::ranges::sort(reads);
    state.counters["median"] = reads[reads.size() / 2];
    state.counters["p99"] = reads[(reads.size() - 1) * 99 / 100];
}

/// The measured server behind its listener on a thread of its own, as `hollyfen-server` serves it, and the game's own
/// network transport to it, over plain TCP or over TLS with a certificate made for the run.
struct ServerOnLoopback {
    static ServerListener::Options Listening(const TemporaryFolder& folder, bool secure) {
        if (!secure) {
            return {};
        }
        const std::string command = fmt::format(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=localhost -addext "
            "subjectAltName=DNS:localhost -out '{}' -keyout '{}' 2>/dev/null",
            (folder.Path() / "certificate.pem").string(), (folder.Path() / "key.pem").string());
        if (std::system(command.c_str()) != 0) {
            throw Error("openssl could not make a certificate");
        }
        return {.certificate = folder.Path() / "certificate.pem", .privateKey = folder.Path() / "key.pem"};
    }

    explicit ServerOnLoopback(bool secure)
        : listener(measured.server, Listening(measured.folder, secure)),
          address{secure ? "https" : "http", "localhost", listener.Port()},
          transport(secure ? measured.folder.Path() / "certificate.pem" : std::filesystem::path()) {}
    ~ServerOnLoopback() { listener.Stop(); }

    IServerTransport::Outcome Send(HttpRequest request) {
        std::optional<IServerTransport::Outcome> outcome;
        transport.Send(address, std::move(request), 10s, [&](IServerTransport::Outcome arrived) { outcome = arrived; });
        while (!outcome) {
            transport.Deliver();
        }
        return *outcome;
    }

    MeasuredServer measured;
    ServerListener listener;
    std::jthread serving{[this] { listener.Run(); }};
    ServerAddress address;
    NetworkTransport transport;
};

void TimeEach(benchmark::State& state, const std::function<bool()>& once) {
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!once()) {
            state.SkipWithError("the server refused");
            return;
        }
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    state.counters["median"] = times[times.size() / 2];
    state.counters["p99"] = times[(times.size() - 1) * 99 / 100];
}

/// The copy of a late game's save, through the network transport and the listener, each on a connection of its own as
/// the game sends it. In milliseconds.
void SaveCopyOverNetwork(benchmark::State& state) {
    ServerOnLoopback loopback(state.range(0) != 0);
    const std::string copy = ToJson(
        ApiObjectWrites{{{"BytesData", "SaveContainer",
                          ToJson(StringDTO{Base64::Encode(Files::Read("tests/fixtures/late-game-save.dat"))})}}});
    TimeEach(state, [&] {
        const auto outcome = loopback.Send({"PUT", "/v2/storage", "Bearer " + loopback.measured.ada.token, copy});
        return outcome.response && outcome.response->status == HttpResponse::Ok;
    });
}

/// A command and its answer on the socket that the game keeps open. In milliseconds.
void CommandOverSocket(benchmark::State& state) {
    ServerOnLoopback loopback(state.range(0) != 0);
    std::vector<IServerTransport::SocketEvent> events;
    const auto socket =
        loopback.transport.Open(loopback.address, "/ws?status=false&token=" + loopback.measured.ada.token, 10s,
                                [&](const IServerTransport::SocketEvent& event) { events.push_back(event); });
    const auto next = [&] {
        while (events.empty()) {
            loopback.transport.Deliver();
        }
        const auto event = events.front();
        events.erase(events.begin());
        return event;
    };
    if (next().kind != IServerTransport::SocketEvent::Kind::Opened) {
        state.SkipWithError("the socket did not open");
        return;
    }
    const std::string ping =
        Json(Json::Object{{"cid", "1"}, {"rpc", ToJsonValue(ApiRpc{ServerCommand::Ping, "{}"})}}).ToString();
    TimeEach(state, [&] {
        socket->Send(ping);
        const auto answer = next();
        return answer.kind == IServerTransport::SocketEvent::Kind::Frame && Contains(answer.text, "ok");
    });
}

BENCHMARK(WriteSaveCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(Raid)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScorePoints)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveCopyOverNetwork)->ArgName("tls")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(CommandOverSocket)->ArgName("tls")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hollyfen

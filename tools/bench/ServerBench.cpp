#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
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

BENCHMARK(WriteSaveCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(Raid)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScorePoints)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hollyfen

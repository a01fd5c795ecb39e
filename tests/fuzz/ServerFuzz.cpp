#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/Log.h"
#include "core/text/Strings.h"
#include "localserver/LocalServer.h"
#include "support/core/WirePlayer.h"

namespace hollyfen {
namespace {

constexpr std::array Methods{"GET", "PUT", "POST"};

const LocalServer::Options& Options() {
    static const LocalServer::Options options = [] {
        LocalServer::Options made{
            .serverKey = WirePlayer::ServerKey, .rules = ServerRules::Load("assets"), .debug = true};
        made.rules.rota = ServerRules::LoadRota("tests/support/data/full-rota.json");
        return made;
    }();
    return options;
}

/// The first letter says what a line is: "c NAME JSON", "f FRAME", "l LOGIN", "t" for some hours, or else a request
/// "TARGET BODY". "$B" stands for a board's id and "$P" for the other player's.
void Play(const std::string& line, LocalServer& server, WirePlayer& player, ManualClock& clock) {
    const std::string rest = line.size() > 2 ? line.substr(2) : std::string();
    const std::string name = rest.substr(0, rest.find(' '));
    const std::string body = rest.substr(name.size());
    switch (line.front()) {
        case 'c':
            player.socket->Receive(Json(Json::Object{{"rpc", ToJsonValue(ApiRpc{name, body})}}).ToString());
            break;
        case 'f':
            player.socket->Receive(rest);
            break;
        case 'l': {
            HttpRequest login = WirePlayer::LoginRequest({});
            login.body = rest;
            server.Handle(login);
            server.Handle({"GET", "/v2/account", rest});
            server.Accept(rest, {});
            break;
        }
        case 't':
            clock.Advance(std::chrono::hours(9));
            player.LogIn();
            break;
        default:
            Json::Parse(
                player.Http(Methods.at(static_cast<unsigned char>(line.front()) % Methods.size()), name, body).body);
    }
}

}  // namespace
}  // namespace hollyfen

/// Whatever two players send, every answer is JSON and none is an internal error. Run it in the project's root folder,
/// starting from the inputs in tests/fuzz/seeds/server.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hollyfen;
    const Log::Capture log([](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            Log::WriteToStandardError(level, line);
            std::abort();
        }
    });
    ManualClock clock;
    LocalServer server(Options(), clock);
    std::array<WirePlayer, 2> players{WirePlayer(server, "one"), WirePlayer(server, "two")};
    const std::string board = players[0].Ask("joinTournament", R"({"score":"1"})").value;

    std::size_t turn = 0;
    for (const std::string& line : Split({reinterpret_cast<const char*>(data), size}, '\n')) {
        if (line.empty()) {
            turn = 1 - turn;
        } else {
            Play(ReplaceAll(ReplaceAll(line, "$B", board), "$P", players.at(1 - turn).id), server, players.at(turn),
                 clock);
        }
    }
    return 0;
}

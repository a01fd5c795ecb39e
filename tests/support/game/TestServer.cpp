/*
 * Runs the local server inside the test's process and lets a test watch, replace or lose its
 * traffic. HTTP requests pass through `Handle`, and each accepted socket is wrapped in a `Tap`
 * that records commands before it answers or forwards them. The transport delivers once a frame,
 * so an answer arrives only while the test steps.
 */
#include "support/game/TestServer.h"

#include "core/async/Wait.h"
#include "game/framework/GameManagerReference.h"
#include "localserver/ServerWorld.h"
#include "platform/BuildSettings.h"

namespace hollyfen {
namespace {

LocalServer::Options TestOptions() {
    LocalServer::Options options{
        .serverKey = BuildSettings::Current().serverKey, .rules = ServerRules::Load("assets"), .debug = true};
    // Replaces the rota that came with the loaded rules, so it has to follow the load.
    options.rules.rota = ServerRules::LoadRota("tests/support/data/full-rota.json");
    options.publicAddress = {"test", "test.example", 7350};
    return options;
}

}  // namespace

class TestServer::Tap final : public Socket {
public:
    Tap(TestServer& server, std::unique_ptr<Socket> socket, FrameSink send)
        : _server(server), _socket(std::move(socket)), _send(std::move(send)) {}

    void Receive(std::string_view frame) override {
        const Json message = Json::Parse(frame);
        const auto command = FromJsonValue<ApiRpc>(message["rpc"]);
        // Recorded before the canned replies are looked up, so `Sent` also lists commands that
        // never reach the server.
        _server._sent[command.id].push_back(command.payload);
        if (const auto canned = _server.cannedReplies.find(command.id); canned != _server.cannedReplies.end()) {
            // The reply repeats the request's `cid`, by which the client pairs an answer with its
            // call.
            _send(Json(Json::Object{{"cid", message["cid"]},
                                    {"rpc", ToJsonValue(ApiRpc{command.id, ToJson(canned->second)})}})
                      .ToString());
        } else {
            _socket->Receive(frame);
        }
    }

private:
    TestServer& _server;
    std::unique_ptr<Socket> _socket;
    FrameSink _send;
};

// The server shares the test's clock, so moving that clock moves the server's time as well.
TestServer::TestServer(CoreTest& test) : local(TestOptions(), test.clock), _test(test) {
    CallEveryFrame(_pump, [this] { _transport.Deliver(); });
}

NakamaServer& TestServer::Connect() {
    connector.Start(LoginType::Device);
    EXPECT_TRUE(_test.StepUntil([this] { return connector.IsConnected(); }));
    return GetManager<NakamaServer>();
}

NakamaServer& TestServer::AddPlayer(const std::string& device) {
    // Held by pointer, so the returned reference stays valid when later players make the list
    // grow.
    NakamaServer& player = *_players.emplace_back(std::make_unique<NakamaServer>(
        ProductionServer(), BuildSettings::Current().serverKey, NakamaServer::Login{device}));
    EXPECT_TRUE(_test.Await(player.Connect()));
    return player;
}

// The first entry of the kind wins, with events searched before weekday events: a run that starts
// at 08:00 sets the clock to 09:00. The return leaves the whole lambda, so the failure is added
// only when neither list has the kind.
void TestServer::SkipTo(Tournament kind) {
    local.Transact([&](ServerWorld& world) {
        for (const auto list : {EventSchedule::List::Events, EventSchedule::List::WeekdayEvents}) {
            for (const EventWindow& entry : world.schedule.Entries(list, _test.clock.ReadUtc())) {
                if (entry.kind == kind) {
                    _test.clock.Set(entry.start + 1h);
                    return;
                }
            }
        }
        ADD_FAILURE() << "The rota has no " << EnumName(kind);
    });
}

HttpResponse TestServer::Handle(const HttpRequest& request) {
    // An empty function would throw if called, hence the check; no answer from it means that the
    // local server handles the request.
    const auto intercepted = interceptHttp ? interceptHttp(request) : std::nullopt;
    return intercepted ? *intercepted : local.Handle(request);
}

std::unique_ptr<IServerEndpoint::Socket> TestServer::Accept(std::string_view target, FrameSink send) {
    // The sink goes to the server first and is moved into the tap only afterwards, since both send
    // through it. A refused socket stays null and gets no tap.
    auto socket = local.Accept(target, send);
    return socket ? std::make_unique<Tap>(*this, std::move(socket), std::move(send)) : nullptr;
}

}  // namespace hollyfen

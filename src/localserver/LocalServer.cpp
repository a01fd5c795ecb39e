/*
 * Answers a game client's HTTP requests and socket frames from one world kept in a database. A
 * login takes the server key and hands out a signed token, which later requests and new sockets
 * present. For those callers the server first catches up on what has fallen due, then runs a
 * command or a route inside Transact. Failures travel as exceptions and become reply records at
 * the edge, through CurrentFailure. Open sockets are listed with the server, so that a finished
 * transaction can announce new mail to the players concerned.
 */
#include "localserver/LocalServer.h"

#include <utility>

#include "core/Log.h"
#include "core/text/Base64.h"
#include "core/wire/CommonRecords.h"
#include "localserver/Commands.h"
#include "localserver/Refusal.h"
#include "localserver/Routes.h"
#include "localserver/ServerLimits.h"
#include "localserver/ServerWorld.h"
#include "localserver/store/Schema.h"

namespace hollyfen {
namespace {

using Reason = Refusal::Reason;

constexpr std::chrono::hours SessionLifetime{1};
/// A household's phones, and then one more now and then: no player needs accounts faster from one address.
constexpr Pace AccountsPerAddress{.amount = 1, .interval = std::chrono::minutes(6), .most = 10};
constexpr std::string_view BearerPrefix = "Bearer ";
constexpr const char* SetupCollection = "ApplicationSetup";
// The game waits and sends again a claim refused with this code.
static_assert(static_cast<int>(Reason::ResourceExhausted) == ErrorValue::TooSoon);

/// Call it while handling an exception. What went wrong inside the server is logged, and not told to the caller.
ApiFailure CurrentFailure() {
    // Throwing the current exception again lets one list of catch clauses serve every caller; with
    // no exception in flight, this would end the program. The specific types must stay above
    // std::exception, because the first clause that matches wins.
    try {
        throw;
    } catch (const Refusal& refusal) {
        return {static_cast<int>(refusal.GetReason()), refusal.what()};
    } catch (const ParseError& error) {
        return {static_cast<int>(Reason::InvalidArgument), error.what()};
    } catch (const FormatError& error) {
        return {static_cast<int>(Reason::InvalidArgument), error.what()};
    } catch (const std::exception& error) {
        Log::Error("[LocalServer] {}", error.what());
        return {static_cast<int>(Reason::Internal), "Internal server error"};
    }
}

// Reads the code back as the Reason it was cast from in CurrentFailure. Internal, and a number
// that no case lists, end at 500.
int HttpStatusOf(const ApiFailure& failure) {
    switch (static_cast<Reason>(failure.code)) {
        case Reason::InvalidArgument:
        case Reason::FailedPrecondition:
            return 400;
        case Reason::Unauthenticated:
            return 401;
        case Reason::PermissionDenied:
            return 403;
        case Reason::NotFound:
            return 404;
        case Reason::AlreadyExists:
            return 409;
        case Reason::ResourceExhausted:
            return 429;
        case Reason::Internal:
            break;
    }
    return 500;
}

// A size equal to the limit still passes.
void RequireAtMost(std::size_t size, std::size_t limit) {
    if (size > limit) {
        throw Refusal(Reason::InvalidArgument, "The request is too large");
    }
}

}  // namespace

/// Speaks for the player whose session opened it, for as long as it stays open: clients renew a session without
/// opening their socket again.
class LocalServer::PlayerSocket final : public Socket {
public:
    PlayerSocket(LocalServer& server, std::string userId, FrameSink send)
        : _server(server), _userId(std::move(userId)), _send(std::move(send)) {
        // The server holds a bare pointer, which the destructor takes out again, so the server
        // must outlive its sockets.
        _server._sockets.push_back(this);
    }

    ~PlayerSocket() override { std::erase(_server._sockets, this); }

    void Receive(std::string_view frame) override {
        Json reply;
        try {
            RequireAtMost(frame.size(), ServerLimits::MaxFrameSize);
            const Json message = Json::Parse(frame);
            // Copied before the command runs, so that an error reply still carries the id. A frame
            // that does not parse gets an error without one.
            if (const Json* callId = message.Find("cid")) {
                reply.Set("cid", callId->AsString());
            }
            const ServerCall call{_userId, _server.Now()};
            _server.CatchUp(call.now);
            // A command that is refused still answers under "rpc", with the error inside its
            // envelope. The "error" field is for what fails outside it, such as a malformed frame
            // or an unknown command.
            reply.Set("rpc", ToJsonValue(_server.RunCommand(call, FromJsonValue<ApiRpc>(message["rpc"]))));
        } catch (const std::exception&) {
            reply.Set("error", ToJsonValue(CurrentFailure()));
        }
        _send(reply.ToString());
    }

    void AnnounceMail(const std::string& recipient) const {
        if (recipient == _userId) {
            const ApiNotification note{.subject = "New mail",
                                       .content = "{}",
                                       .code = MailChangedCode,
                                       .createTime = _server.Now().ToString("yyyy-MM-dd'T'HH:mm:ss'Z'")};
            _send(Json(Json::Object{{"notifications", ToJsonValue(ApiNotifications{{note}})}}).ToString());
        }
    }

private:
    LocalServer& _server;
    std::string _userId;
    FrameSink _send;
};

// Members are initialized in the order of their declaration, whatever the order here: the options
// must be declared before the database, and the database before the world, as each is built from
// the one before.
LocalServer::LocalServer(Options options, const Clock& clock)
    : _options(std::move(options)),
      _clock(clock),
      _database(_options.database, _options.durability, "secrets"),
      _world(std::make_unique<ServerWorld>(_database, _options.rules, _options.seed)) {
    // The whole setup is one transaction, so a step that throws does not leave the earlier ones
    // half applied. The schema script goes first because the steps after it work on the database.
    _database.Transact([this] {
        _database.RunScript(ServerSchema);
        _world->accounts.ReserveNames();
        _keys = std::make_unique<ServerKeys>(_database);
        PublishVersion();
    });
}

LocalServer::~LocalServer() = default;

// Runs at every start, so that the stored settings follow the rules: when no production version is
// set, one published by an earlier start is removed. An update link goes out only together with a
// version.
void LocalServer::PublishVersion() {
    for (const char* platform : {"AndroidSettings", "IOSSettings"}) {
        const ServerRules::Settings& settings = _options.rules.settings;
        if (const auto& version = settings.productionVersion) {
            Json published = Json::Object{{"productionVersion", *version}};
            if (settings.updateLink) {
                published.Set("updateLink", *settings.updateLink);
            }
            _world->objects.Store({}, {SetupCollection, platform}, std::move(published));
        } else {
            _world->objects.Remove({}, SetupCollection, platform);
        }
    }
}

HttpResponse LocalServer::Handle(const HttpRequest& request) {
    try {
        return {HttpResponse::Ok, Serve(request)};
    } catch (const std::exception&) {
        const ApiFailure failure = CurrentFailure();
        // The body keeps the exact code where the status is coarser: InvalidArgument and
        // FailedPrecondition both arrive as 400.
        return {HttpStatusOf(failure), ToJson(failure)};
    }
}

std::string LocalServer::Serve(const HttpRequest& request) {
    RequireAtMost(request.body.size(), ServerLimits::MaxBodySize);
    const HttpTarget target = HttpTarget::Parse(request.target);
    // Login has to come before Authenticate, since its caller has no session yet.
    if (MatchesRoute(request, target, "POST", "v2/account/authenticate/*")) {
        RequireServerKey(request);
        if (target.path.back() != "device") {
            throw Refusal(Reason::PermissionDenied, "This server can only check device logins");
        }
        return LogIn(request);
    }
    if (_options.debug && MatchesRoute(request, target, "GET", "get-server/*/*")) {
        return ToJson(ServerURL{_options.publicAddress});
    }

    const std::string_view authorization = request.authorization;
    const ServerCall call =
        Authenticate(authorization.starts_with(BearerPrefix) ? authorization.substr(BearerPrefix.size()) : "");
    CatchUp(call.now);
    if (MatchesRoute(request, target, "POST", "v2/rpc/*")) {
        // The body is a JSON string that itself holds JSON, so it is unwrapped once here and
        // parsed again by the command: "{\"id\":\"7\"}" gives the payload {"id":"7"}.
        return ToJson(RunCommand(call, {target.path.back(), Json::Parse(request.body).AsString()}));
    }
    // Filled inside the transaction but returned only after it has ended, so a failed commit
    // cannot answer with success. A delete asks for the freeing kind of transaction.
    std::string body;
    Transact([&](ServerWorld& world) { body = ServeRoute(world, call, request, target); },
             MatchesRoute(request, target, "PUT", "v2/storage/delete"));
    return body;
}

void LocalServer::RequireServerKey(const HttpRequest& request) const {
    // In HTTP Basic form the server key is the user name and the password is empty, hence the
    // colon at the end.
    if (!SecretsMatch(request.authorization, "Basic " + Base64::Encode(_options.serverKey + ':'))) {
        throw Refusal(Reason::Unauthenticated, "Wrong server key");
    }
}

std::string LocalServer::LogIn(const HttpRequest& request) {
    const std::string device = FromJson<ApiDeviceLogin>(request.body).id;
    if (device.empty() || device.size() > ServerLimits::MaxNameLength) {
        throw Refusal(Reason::InvalidArgument, "Malformed device identifier");
    }
    const std::string deviceHash = _keys->HashDevice(device);
    ApiLoginReply reply;
    // Finding, counting and creating share one transaction, so a step that throws leaves no
    // half-made account behind.
    Transact([&](ServerWorld& world) {
        std::optional<std::string> userId = world.accounts.FindByDevice(deviceHash);
        if (!userId) {
            // Only a new account counts against its address; a known device logs in without
            // spending anything. With no peer address, nothing is counted.
            if (!request.peer.empty()) {
                world.allowances.Spend("address " + request.peer, "accounts", AccountsPerAddress, 1, Now());
            }
            userId = world.accounts.Create(deviceHash);
            world.mail.Welcome(*userId, Now());
            reply.created = true;
        }
        // Every login signs a new token, for old accounts too: one made at 12:00 expires at 13:00.
        reply.token =
            _keys->Sign({*userId, world.accounts.Get(*userId).username, (Now() + SessionLifetime).ToUnixSeconds()});
    });
    return ToJson(reply);
}

ServerCall LocalServer::Authenticate(std::string_view token) const {
    // One reading of the clock serves both the expiry check and the call that is returned.
    const DateTime now = Now();
    std::optional<ApiSessionClaims> claims = _keys->Verify(token);
    // The second of expiry is already too late: a token that expires at 3600 passes at 3599 and is
    // refused at 3600.
    if (!claims || claims->expiry <= now.ToUnixSeconds()) {
        throw Refusal(Reason::Unauthenticated, "The session is not valid");
    }
    return {std::move(claims->userId), now};
}

// Returns null for a path other than "ws" as well as for a refused session; only the latter is
// logged. The token comes as a parameter of the target, not in a header.
std::unique_ptr<IServerEndpoint::Socket> LocalServer::Accept(std::string_view target, FrameSink send) {
    try {
        const HttpTarget parsed = HttpTarget::Parse(target);
        if (parsed.path == std::vector<std::string>{"ws"}) {
            return std::make_unique<PlayerSocket>(*this, Authenticate(parsed.Parameter("token")).userId,
                                                  std::move(send));
        }
    } catch (const Error& error) {
        Log::Info("[LocalServer] Refused a socket: {}", error.what());
    }
    return nullptr;
}

// An unknown name throws to the caller. From there on, failures are put into the envelope, so this
// returns normally even when the command was refused.
ApiRpc LocalServer::RunCommand(const ServerCall& call, const ApiRpc& command) {
    const auto handler = CommandHandlers().find(command.id);
    if (handler == CommandHandlers().end()) {
        throw Refusal(Reason::NotFound, "No such command");
    }
    ServerTransportProtocol envelope;
    try {
        if (handler->second.debugOnly && !_options.debug) {
            throw Refusal(Reason::PermissionDenied, "This server takes no debug commands");
        }
        Transact([&](ServerWorld& world) { envelope.jsonData = handler->second.run(world, call, command.payload); });
    } catch (const std::exception&) {
        const ApiFailure failure = CurrentFailure();
        // Replaces the whole envelope, so a reply that the handler had already written does not
        // survive a transaction that fails afterwards.
        envelope = {ToJson(ErrorValue{failure.code, failure.message}), failure.message};
    }
    return {command.id, ToJson(envelope)};
}

// Uses a transaction of its own, so a request that fails later does not undo this work. Errors
// other than a full disk go on to the caller and stop the request.
void LocalServer::CatchUp(DateTime now) {
    try {
        Transact([now](ServerWorld& world) {
            world.tournaments.FinishDue(now);
            world.hackAttacks.RunBotRaids(now);
        });
    } catch (const DiskFullError& error) {
        // What is due stays due, for a later request; this one may be the delete that makes room.
        Log::Warning("[LocalServer] {}", error.what());
    }
}

void LocalServer::Transact(const std::function<void(ServerWorld&)>& change, bool freesRoom) {
    // Left over from a transaction that was rolled back.
    _world->mail.TakeRecipients();
    if (freesRoom) {
        _database.TransactFreeing([&] { change(*_world); });
    } else {
        _database.Transact([&] { change(*_world); });
    }
    // Reached only when the transaction has not thrown, so nobody hears of mail that was rolled
    // back. Every open socket is asked, and a player with two of them is told on both.
    for (const std::string& recipient : _world->mail.TakeRecipients()) {
        for (const PlayerSocket* socket : _sockets) {
            socket->AnnounceMail(recipient);
        }
    }
}

// Going through Unix seconds drops the fraction, so the server's times are whole seconds, like the
// expiry in a token.
DateTime LocalServer::Now() const {
    return DateTime::FromUnixSeconds(_clock.ReadUtc().ToUnixSeconds());
}

}  // namespace hollyfen

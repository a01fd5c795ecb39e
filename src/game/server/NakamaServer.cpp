/*
 * Keeps one player's session and socket to the game server going. Connect restores the session
 * first and the socket second, because the socket opens with the session's token. _connecting and
 * _loggingIn hold the running attempts, so overlapping calls join one instead of starting another.
 * A NotConnected socket error leads back to Connect through TryReconnect. Linking or unlinking
 * Facebook logs in anew through SwitchAccount, which then restores the socket and has the save
 * system choose a profile.
 */
#include "game/server/NakamaServer.h"

#include <utility>

#include "core/math/Random.h"
#include "game/server/saves/NakamaSaveSystem.h"
#include "platform/Device.h"
#include "platform/StoredSettings.h"
#include "platform/server/IServerTransport.h"

// The storage, account, leaderboard, mail and RPC calls are in NakamaServerCalls.cpp.

namespace hollyfen {
namespace {

constexpr auto RequestTimeout = 3s;
constexpr auto SocketConnectTimeout = 30s;
constexpr const char* LoginTypeKey = "LoginType";

}  // namespace

// Members are initialised in the order of their declaration, so _client, which copies the address,
// must be declared before _socket, which moves from it.
NakamaServer::NakamaServer(ServerAddress address, std::string serverKey, Login login)
    : _client(address, std::move(serverKey), RequestTimeout),
      _socket(std::move(address)),
      _login(std::move(login)),
      _guid(Random::Guid()) {
    _socket.onConnected.Add(*this, [] { Log::Info("Socket connected."); });
    _socket.onClosed.Add(*this, [] { Log::Info("Socket Closed."); });
    _socket.onError.Add(*this, &NakamaServer::OnSocketReceivedError);
    _socket.onNotification.Add(*this, &NakamaServer::OnNotificationRecieved);
}

std::string NakamaServer::UserId() const {
    return Session() ? Session()->userId : std::string();
}

std::string NakamaServer::UserName() const {
    return Session() ? Session()->username : std::string();
}

// A failure is a warning unless a transport is present that reports having no server; then failing
// is expected and logged as information.
LogLevel ConnectionFailureLevel() {
    const IServerTransport* transport = Ambient<IServerTransport>::Find();
    return transport == nullptr || transport->HasServer() ? LogLevel::Warning : LogLevel::Info;
}

// Failures of type Error come back as false and are not thrown, so callers such as ReInit may
// ignore the result.
Task<bool> NakamaServer::Connect() {
    if (!_connecting.IsRunning()) {
        _connecting = AttemptConnection();
    }
    return _connecting;
}

Task<bool> NakamaServer::AttemptConnection() {
    try {
        co_await RestoreSession();
        co_await RestoreSocketIfNeeds();
        Log::Info("Session in place for user {} until {}", UserId(), Session()->expiry);
        co_return true;
    } catch (const Error& error) {
        Log::Write(ConnectionFailureLevel(), fmt::format("Nakama connect exception! Message : {};", error.what()));
        co_return false;
    }
}

Task<> NakamaServer::TryReconnect() {
    if (!Device::Current().isOnline) {
        Log::Warning("internetReachability == NetworkReachability.NotReachable. Cant Reconnect !");
        co_return;
    }
    co_await Connect();
}

void NakamaServer::ReInit() {
    // There is no _communication until a socket has connected for the first time.
    if (_communication) {
        _communication->ClearAllListener();
    }
    Connect();
}

// Does nothing when there is no session at all; it renews one and never makes the first login.
Task<> NakamaServer::RenewExpiredSession() {
    return Session() && Session()->IsExpired() ? RestoreSession() : Task<>();
}

Task<> NakamaServer::RestoreSession() {
    // An unexpired session that is marked as created is reused without a request.
    if (Session() && Session()->created && !Session()->IsExpired()) {
        return {};
    }
    if (!_loggingIn.IsRunning()) {
        _loggingIn = LogIn();
    }
    return _loggingIn;
}

Task<> NakamaServer::LogIn() {
    try {
        if (_login.type == LoginType::Device) {
            co_await _client.AuthenticateDevice(_login.deviceIdentifier);
        } else if (_login.type == LoginType::FaceBook) {
            co_await _client.AuthenticateFacebook(_login.facebookIdentifier);
        } else {
            Log::Warning("Unknown login type !!! ");
        }
    } catch (const Error& error) {
        Log::Write(ConnectionFailureLevel(), error.what());
        // A failed Facebook login ends here without an exception. If there is still no session,
        // SocketConnectAndUpdate reports it by throwing "Not logged in". Other failures go on to
        // the caller.
        if (_login.type != LoginType::FaceBook) {
            throw;
        }
        Log::Warning("Await network!!!");
    }
}

Task<> NakamaServer::RestoreSocketIfNeeds() {
    // An open socket is only pinged, which relies on SocketConnectAndUpdate having made
    // _communication. While a connection is being made, this returns without waiting for it.
    if (_socket.IsConnected()) {
        _communication->SendRequest(ServerCommand::Ping);
    } else if (!_socket.IsConnecting()) {
        co_await SocketConnectAndUpdate();
    }
}

Task<> NakamaServer::SocketConnectAndUpdate() {
    if (!Session()) {
        throw ConnectionError("Not logged in");
    }
    co_await _socket.Connect(Session()->token, SocketConnectTimeout);
    // Made once and kept when the socket reconnects.
    if (!_communication) {
        _communication = std::make_unique<ServerCommunication>(_client, _socket, *this);
    }
    _communication->SendRequest(ServerCommand::Ping);
}

void NakamaServer::OnSocketReceivedError(const Error& error) {
    Log::Warning("OnSocketReceivedError: {};", error.what());
    const auto* socketError = dynamic_cast<const SocketError*>(&error);
    if (socketError == nullptr) {
        return;
    }
    // Only a lost connection is worth a new attempt; other socket errors are just logged.
    if (socketError->GetCode() == SocketError::Code::NotConnected) {
        TryReconnect();
    } else {
        Log::Warning("OnSocketReceivedError: SocketException code {} do not hadled!",
                     static_cast<int>(socketError->GetCode()));
    }
}

void NakamaServer::OnNotificationRecieved(const ApiNotification& notification) const {
    onNotificationRecievedEvent.Raise(notification);
    Log::Warning("{} {}", notification.code, notification.subject);
}

void NakamaServer::UpdateLoginType(LoginType type) {
    _login.type = type;
    StoredSettings::Current().SetInt(LoginTypeKey, static_cast<int>(type));
}

Task<> NakamaServer::LinkFacebook(std::string accessToken) {
    UpdateLoginType(LoginType::FaceBook);
    // The login below reads the token from _login, since accessToken must not be read after the
    // move. LogIn uses the same copy later.
    _login.facebookIdentifier = std::move(accessToken);
    return SwitchAccount(_client.AuthenticateFacebook(_login.facebookIdentifier), "FB", "link");
}

Task<> NakamaServer::UnLinkFacebook() {
    UpdateLoginType(LoginType::Device);
    return SwitchAccount(_client.AuthenticateDevice(_login.deviceIdentifier), "Device", "unlink");
}

Task<> NakamaServer::SwitchAccount(Task<> login, const char* method, const char* verb) {
    try {
        // Read before the login is awaited, because UserId() follows the session and would then
        // name the new account.
        const std::string previousUser = UserId();
        co_await login;
        Log::Info("[SaveLog] auth by {} new session id {} instance guid {}", method, UserId(), _guid);
        // With the same user the open socket stays and RestoreSocketIfNeeds just pings it; with
        // another, it has to connect again with the new token.
        if (UserId() != previousUser) {
            // An open socket would go on speaking for the previous account.
            _socket.Close();
        }
        co_await RestoreSocketIfNeeds();
        // The cast gives null both for a missing save manager and for one of another type, and the
        // profile choice is then skipped.
        if (auto* saves = dynamic_cast<NakamaSaveSystem*>(ManagersHolder::TryGetManager<ISaveSystem>())) {
            saves->ChooseProfile(true);
        }
    } catch (const Error& error) {
        Log::Info("[SaveLog] Unable to {} facebook account. Reason: {}", verb, error.what());
        throw;
    }
}

}  // namespace hollyfen

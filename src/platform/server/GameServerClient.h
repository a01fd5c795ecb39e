#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/async/Task.h"
#include "core/time/DateTime.h"
#include "core/wire/ApiRecords.h"
#include "core/wire/CommonRecords.h"
#include "core/wire/Http.h"
#include "platform/server/ServerAddress.h"

namespace hollyfen {

/// What a login gives.
struct ServerSession {
    bool IsExpired() const;

    /// Stands for the player, so it must never reach the log.
    std::string token;
    std::string userId;
    std::string username;
    /// UTC.
    DateTime expiry;
    /// Whether this login made the account.
    bool created = false;
};

/// Makes one request over the installed transport. Fails with a `ConnectionError` when no answer comes.
Task<HttpResponse> SendHttpRequest(const ServerAddress& address, HttpRequest request,
                                   std::chrono::milliseconds timeout);

/// The game server's interface over HTTP. A call fails with a `ConnectionError`, an `ApiError`, or a `ParseError` for
/// an answer that makes no sense. All but the logins go out under the session of the last login.
class GameServerClient final : public Owner {
public:
    GameServerClient(ServerAddress address, std::string serverKey, std::chrono::milliseconds timeout);

    const std::optional<ServerSession>& Session() const { return _session; }

    /// Both create the account when it is missing. A failure leaves the session as it was.
    Task<> AuthenticateDevice(const std::string& identifier);
    Task<> AuthenticateFacebook(const std::string& accessToken);

    Task<ApiAccount> GetAccount();
    Task<NullDTO> UpdateAccount(const ApiAccountUpdate& update);

    Task<ApiObjectAcks> WriteObjects(std::vector<ApiObjectWrite> objects);
    Task<ApiObjects> ReadObjects(std::vector<ApiObjectId> ids);
    Task<NullDTO> DeleteObjects(std::vector<ApiOwnObjectId> ids);
    Task<ApiObjects> ListObjects(const std::string& collection, int limit, const std::string& cursor);

    Task<ApiRecord> WriteTournamentRecord(const std::string& tournamentId, std::int64_t score);
    Task<ApiRecordList> ListTournamentRecordsAround(const std::string& tournamentId, const std::string& ownerId,
                                                    int limit);
    Task<ApiRecord> WriteLeaderboardRecord(const std::string& board, std::int64_t score);
    Task<ApiRecordList> ListLeaderboardRecords(const std::string& board, int limit);

    Task<ApiRpc> Rpc(const std::string& id, const std::string& payload);

private:
    Task<> Authenticate(std::string target, std::string body);

    template <class Reply>
    Task<Reply> Call(const char* method, std::string target, std::string body = {});

    ServerAddress _address;
    std::string _serverKey;
    std::chrono::milliseconds _timeout;
    std::optional<ServerSession> _session;
};

}  // namespace hollyfen

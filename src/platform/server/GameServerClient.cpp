/*
 * Speaks to the game server over HTTP and keeps the session of the current login. A login sends
 * the server key and stores the session from the reply; the other requests go through Call, which
 * needs that session and sends its token. SendHttpRequest turns the transport's callback into a
 * task, and ReplyOf turns a response into a typed reply or an ApiError. A login therefore has to
 * finish before the first other request.
 */
#include "platform/server/GameServerClient.h"

#include <utility>

#include "core/Ambient.h"
#include "core/records/Json.h"
#include "core/text/Base64.h"
#include "core/text/Strings.h"
#include "core/time/Clock.h"
#include "platform/server/IServerTransport.h"
#include "platform/server/ServerErrors.h"

namespace hollyfen {
namespace {

using namespace std::chrono_literals;

constexpr int Unauthorized = 401;
constexpr std::size_t TokenParts = 3;
/// A session this close to its end might not last until the request arrives.
constexpr auto ExpiryMargin = 10s;

ServerSession SessionOf(ApiLoginReply reply) {
    const std::vector<std::string> parts = Split(reply.token, '.');
    // The claims are in the middle one of three parts separated by dots. With any other number of
    // parts this stays empty, and the check below throws before it is read.
    const auto middle = parts.size() == TokenParts ? Base64::Decode(parts[1]) : std::nullopt;
    // The token goes into a header as it is.
    if (!middle || !Base64::Decode(parts.front()) || !Base64::Decode(parts.back())) {
        throw ParseError("The server's session token is malformed");
    }
    auto claims = FromJson<ApiSessionClaims>(*middle);
    return {.token = std::move(reply.token),
            .userId = std::move(claims.userId),
            .username = std::move(claims.username),
            .expiry = DateTime::FromUnixSeconds(claims.expiry),
            .created = reply.created};
}

template <class Reply>
Reply ReplyOf(const HttpResponse& response) {
    if (response.status != HttpResponse::Ok) {
        // An error may come with a body that is not JSON. It then counts as null and the message
        // stays empty, so a 503 with a plain page reads " (status 503)".
        const Json body = Json::TryParse(response.body).value_or(nullptr);
        const Json& message = body["message"];
        throw ApiError(fmt::format("{} (status {})", message.IsString() ? message.AsString() : "", response.status));
    }
    return FromJson<Reply>(response.body);
}

}  // namespace

bool ServerSession::IsExpired() const {
    // With an expiry of 12:00:00, the session counts as expired from 11:59:50 on.
    return Clock::UtcNow() + ExpiryMargin >= expiry;
}

Task<HttpResponse> SendHttpRequest(const ServerAddress& address, HttpRequest request,
                                   std::chrono::milliseconds timeout) {
    // The callback keeps a copy of this completion, since the answer may come after the function
    // has returned.
    const Completion<HttpResponse> answer;
    Ambient<IServerTransport>::Get().Send(
        address, std::move(request), timeout, [answer](IServerTransport::Outcome outcome) {
            if (outcome.response) {
                answer.Complete(std::move(*outcome.response));
            } else if (outcome.mayHaveArrived) {
                // The server may have acted on this request, so sending it again could do the same
                // thing twice. ConnectionError is for a request that did not arrive.
                answer.Fail(std::make_exception_ptr(UnansweredError(outcome.failure)));
            } else {
                answer.Fail(std::make_exception_ptr(ConnectionError(outcome.failure)));
            }
        });
    return answer.GetTask();
}

GameServerClient::GameServerClient(ServerAddress address, std::string serverKey, std::chrono::milliseconds timeout)
    : _address(std::move(address)), _serverKey(std::move(serverKey)), _timeout(timeout) {}

Task<> GameServerClient::Authenticate(std::string target, std::string body) {
    // Basic authentication takes a name and a password joined by a colon. The key is the name and
    // the password is empty: a key "abc" is sent as "YWJjOg==".
    const std::string authorization = "Basic " + Base64::Encode(_serverKey + ':');
    const HttpResponse response =
        co_await SendHttpRequest(_address, {"POST", std::move(target), authorization, std::move(body)}, _timeout);
    // The session is replaced only after the reply has been read in full, so a failed login leaves
    // the earlier one in place.
    _session = SessionOf(ReplyOf<ApiLoginReply>(response));
}

template <class Reply>
Task<Reply> GameServerClient::Call(const char* method, std::string target, std::string body) {
    if (!_session) {
        throw ConnectionError("Not logged in");
    }
    // The token is copied because another login may replace the session during the wait. The
    // comparison after the wait keeps a late 401 for the old token from expiring the new session.
    const std::string token = _session->token;
    const HttpResponse response =
        co_await SendHttpRequest(_address, {method, std::move(target), "Bearer " + token, std::move(body)}, _timeout);
    if (response.status == Unauthorized && _session->token == token) {
        // The device's clock may be behind the server's, which has the last word.
        _session->expiry = DateTime::MinValue();
    }
    co_return ReplyOf<Reply>(response);
}

Task<> GameServerClient::AuthenticateDevice(const std::string& identifier) {
    // The body is built before the coroutine starts and is passed by value, so the identifier need
    // not outlive this call.
    return Authenticate("/v2/account/authenticate/device?create=true", ToJson(ApiDeviceLogin{identifier}));
}

Task<> GameServerClient::AuthenticateFacebook(const std::string& accessToken) {
    return Authenticate("/v2/account/authenticate/facebook?create=true&sync=true", ToJson(ApiSocialLogin{accessToken}));
}

Task<ApiAccount> GameServerClient::GetAccount() {
    return Call<ApiAccount>("GET", "/v2/account");
}

Task<NullDTO> GameServerClient::UpdateAccount(const ApiAccountUpdate& update) {
    return Call<NullDTO>("PUT", "/v2/account", ToJson(update));
}

Task<ApiObjectAcks> GameServerClient::WriteObjects(std::vector<ApiObjectWrite> objects) {
    return Call<ApiObjectAcks>("PUT", "/v2/storage", ToJson(ApiObjectWrites{std::move(objects)}));
}

Task<ApiObjects> GameServerClient::ReadObjects(std::vector<ApiObjectId> ids) {
    return Call<ApiObjects>("POST", "/v2/storage", ToJson(ApiObjectIds{std::move(ids)}));
}

Task<NullDTO> GameServerClient::DeleteObjects(std::vector<ApiOwnObjectId> ids) {
    return Call<NullDTO>("PUT", "/v2/storage/delete", ToJson(ApiObjectDeletions{std::move(ids)}));
}

Task<ApiObjects> GameServerClient::ListObjects(const std::string& collection, int limit, const std::string& cursor) {
    // The collection and the cursor are escaped so that a slash or an ampersand in them cannot
    // change the path or the query.
    return Call<ApiObjects>(
        "GET", fmt::format("/v2/storage/{}?limit={}&cursor={}", EscapeUrl(collection), limit, EscapeUrl(cursor)));
}

Task<ApiRecord> GameServerClient::WriteTournamentRecord(const std::string& tournamentId, std::int64_t score) {
    // The score travels as text, 1500 as "1500", so a reader that takes JSON numbers as doubles
    // cannot lose digits above 2^53.
    return Call<ApiRecord>("PUT", "/v2/tournament/" + EscapeUrl(tournamentId),
                           ToJson(ApiRecordWrite{std::to_string(score)}));
}

Task<ApiRecordList> GameServerClient::ListTournamentRecordsAround(const std::string& tournamentId,
                                                                  const std::string& ownerId, int limit) {
    return Call<ApiRecordList>(
        "GET", fmt::format("/v2/tournament/{}/owner/{}?limit={}", EscapeUrl(tournamentId), EscapeUrl(ownerId), limit));
}

Task<ApiRecord> GameServerClient::WriteLeaderboardRecord(const std::string& board, std::int64_t score) {
    return Call<ApiRecord>("POST", "/v2/leaderboard/" + EscapeUrl(board),
                           ToJson(ApiRecordWrite{std::to_string(score)}));
}

Task<ApiRecordList> GameServerClient::ListLeaderboardRecords(const std::string& board, int limit) {
    return Call<ApiRecordList>("GET", fmt::format("/v2/leaderboard/{}?limit={}", EscapeUrl(board), limit));
}

Task<ApiRpc> GameServerClient::Rpc(const std::string& id, const std::string& payload) {
    // The payload is sent as one JSON string, even if it holds JSON itself: {"a":1} goes out as
    // "{\"a\":1}".
    return Call<ApiRpc>("POST", "/v2/rpc/" + EscapeUrl(id), Json(payload).ToString());
}

}  // namespace hollyfen

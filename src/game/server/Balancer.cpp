/*
 * Builds a balancer address, fetches it with a single GET and decodes the JSON reply into the
 * record the caller asked for. Both lookups go through Ask, which takes an empty body from
 * GetURLContent as failure and answers nullopt.
 */
#include "game/server/Balancer.h"

#include "core/Log.h"
#include "core/records/Json.h"
#include "core/text/Strings.h"
#include "platform/BuildSettings.h"
#include "platform/server/GameServerClient.h"
#include "platform/server/ServerErrors.h"

namespace hollyfen::Balancer {
namespace {

constexpr auto Timeout = 3s;

// The target and the game id are escaped because they become path segments: "dev" and "abc" with
// https give <balancerAddress>/get-server/dev/abc?https=1.
std::string UrlOf(const char* question, const std::string& target, const std::string& gameId, bool https) {
    return fmt::format("{}/{}/{}/{}{}", BuildSettings::Current().balancerAddress, question, EscapeUrl(target),
                       EscapeUrl(gameId), https ? "?https=1" : "");
}

template <class Reply>
Task<std::optional<Reply>> Ask(std::string url) {
    const std::string content = co_await GetURLContent(std::move(url));
    if (content.empty()) {
        Log::Info("[Balancer] url content NULL");
        co_return std::nullopt;
    }
    Log::Info("[Balancer] url content {}", content);
    co_return FromJson<Reply>(content);
}

}  // namespace

Task<std::optional<ServerURL>> GetServerURL(const std::string& gameId, bool useDevServer, bool https) {
    return Ask<ServerURL>(UrlOf("get-server", useDevServer ? "dev" : "prod", gameId, https));
}

Task<std::optional<ServersList>> GetServersURL(const std::string& gameId, const std::string& target, bool https) {
    return Ask<ServersList>(UrlOf("get-servers", target, gameId, https));
}

Task<std::string> GetURLContent(std::string url) {
    try {
        HttpResponse response =
            co_await SendHttpRequest(ServerAddress::Parse(url), {"GET", ServerAddress::TargetOf(url)}, Timeout);
        // Thrown only to reach the handler below, so that a bad status ends like a failed request:
        // logged and returned as an empty string.
        if (response.status != HttpResponse::Ok) {
            throw ApiError(fmt::format("Status {}", response.status));
        }
        co_return std::move(response.body);
    } catch (const Error& error) {
        Log::Info("[Balancer] GetURLContent Exception. Message : {}", error.what());
        co_return std::string();
    }
}

}  // namespace hollyfen::Balancer

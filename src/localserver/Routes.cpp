/*
 * Answers a player's request by looking its method and path up in one table of routes. ServeRoute
 * takes the first row that MatchesRoute accepts and hands its function an Exchange, which bundles
 * the world, the caller, the parsed target and the body. The functions turn JSON into records,
 * leave the work to the members of ServerWorld and return JSON text. Writes go under the user id
 * of the call, never under one from the body. A request that fits no row is refused as NotFound.
 */
#include "localserver/Routes.h"

#include <algorithm>
#include <array>

#include "core/text/Strings.h"
#include "localserver/Refusal.h"
#include "localserver/ServerLimits.h"
#include "localserver/ServerWorld.h"

namespace hollyfen {
namespace {

constexpr const char* EmptyBody = "{}";

// Holds references only, so it must not outlive the call to ServeRoute that builds it. Subject
// needs a path of three segments or more, so only functions whose pattern has a third segment may
// use it.
struct Exchange {
    /// The segment after "/v2/name".
    const std::string& Subject() const { return target.path.at(2); }

    // Without a limit the page is the largest allowed. Others are clamped, not refused: 500 gives
    // 100, and 0 or -3 gives 1.
    int Limit() const {
        const std::string limit = target.Parameter("limit");
        return limit.empty() ? ServerLimits::MaxPageSize : std::clamp(ParseInt(limit), 1, ServerLimits::MaxPageSize);
    }

    ServerWorld& world;
    const ServerCall& call;
    const HttpTarget& target;
    const std::string& body;
};

std::string GetAccount(const Exchange& in) {
    return ToJson(ApiAccount{in.world.accounts.Get(in.call.userId)});
}

std::string UpdateAccount(const Exchange& in) {
    in.world.accounts.Update(in.call.userId, FromJson<ApiAccountUpdate>(in.body));
    return EmptyBody;
}

std::string WriteObjects(const Exchange& in) {
    ApiObjectAcks reply;
    for (const ApiObjectWrite& object : FromJson<ApiObjectWrites>(in.body).objects) {
        in.world.objects.Write(in.call.userId, object);
        reply.acks.push_back({object.collection, object.key, in.call.userId});
    }
    return ToJson(reply);
}

std::string ReadObjects(const Exchange& in) {
    ApiObjects reply;
    std::size_t size = 0;
    for (const ApiObjectId& id : FromJson<ApiObjectIds>(in.body).ids) {
        if (auto object = in.world.objects.Read(in.call.userId, id)) {
            size += reply.objects.emplace_back(std::move(*object)).value.size();
        }
        // Checked after each object, not at the end, so that a long list of ids stops being read
        // as soon as the values together pass the limit. Ids that find nothing add nothing, and
        // are left out of the reply.
        if (size > ServerLimits::MaxBodySize) {
            throw Refusal(Refusal::Reason::InvalidArgument, "Too much was asked for at once");
        }
    }
    return ToJson(reply);
}

std::string DeleteObjects(const Exchange& in) {
    for (const ApiOwnObjectId& id : FromJson<ApiObjectDeletions>(in.body).ids) {
        in.world.objects.Delete(in.call.userId, id);
    }
    return EmptyBody;
}

std::string ListObjects(const Exchange& in) {
    return ToJson(in.world.objects.List(in.call.userId, in.Subject(), in.Limit(), in.target.Parameter("cursor")));
}

std::string WriteTournamentRecord(const Exchange& in) {
    return ToJson(
        in.world.tournaments.AddPoints(in.call, in.Subject(), ParseInt(FromJson<ApiRecordWrite>(in.body).score)));
}

// The path "v2/tournament/T/owner/P" gives T as the subject and P, its last segment, as the player
// around whom the records are listed.
std::string ListTournamentRecords(const Exchange& in) {
    return ToJson(in.world.tournaments.RecordsAround(in.Subject(), in.target.path.back(), in.Limit(), in.call.now));
}

std::string WriteLeaderboardRecord(const Exchange& in) {
    return ToJson(in.world.leaderboards.Write(in.Subject(), in.call.userId,
                                              ParseInt64(FromJson<ApiRecordWrite>(in.body).score), in.call.now));
}

std::string ListLeaderboardRecords(const Exchange& in) {
    return ToJson(in.world.leaderboards.Top(in.Subject(), in.Limit()));
}

struct Route {
    std::string_view method;
    std::string_view pattern;
    std::string (*serve)(const Exchange&);
};

constexpr std::array Routes{
    Route{"GET", "v2/account", GetAccount},
    Route{"PUT", "v2/account", UpdateAccount},
    Route{"PUT", "v2/storage", WriteObjects},
    Route{"POST", "v2/storage", ReadObjects},
    Route{"PUT", "v2/storage/delete", DeleteObjects},
    Route{"GET", "v2/storage/*", ListObjects},
    Route{"PUT", "v2/tournament/*", WriteTournamentRecord},
    Route{"GET", "v2/tournament/*/owner/*", ListTournamentRecords},
    Route{"POST", "v2/leaderboard/*", WriteLeaderboardRecord},
    Route{"GET", "v2/leaderboard/*", ListLeaderboardRecords},
};

}  // namespace

bool MatchesRoute(const HttpRequest& request, const HttpTarget& target, std::string_view method,
                  std::string_view pattern) {
    return request.method == method &&
           std::ranges::equal(Split(pattern, '/'), target.path, [](const auto& wanted, const auto& segment) {
               return wanted == "*" || wanted == segment;
           });
}

std::string ServeRoute(ServerWorld& world, const ServerCall& call, const HttpRequest& request,
                       const HttpTarget& target) {
    for (const Route& route : Routes) {
        if (MatchesRoute(request, target, route.method, route.pattern)) {
            return route.serve({world, call, target, request.body});
        }
    }
    throw Refusal(Refusal::Reason::NotFound, "Not found");
}

}  // namespace hollyfen

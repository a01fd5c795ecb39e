#pragma once

#include <string>

#include "core/wire/Http.h"
#include "localserver/ServerCall.h"

namespace hollyfen {

struct ServerWorld;

/// Whether a request has that method and path. A "*" in the pattern stands for any one segment.
bool MatchesRoute(const HttpRequest& request, const HttpTarget& target, std::string_view method,
                  std::string_view pattern);

/// Answers a logged-in player's request about the account, the storage or a table, with the body of the response.
std::string ServeRoute(ServerWorld& world, const ServerCall& call, const HttpRequest& request,
                       const HttpTarget& target);

}  // namespace hollyfen

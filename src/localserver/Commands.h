#pragma once

#include <functional>
#include <map>
#include <string>

#include "localserver/ServerCall.h"

namespace hollyfen {

struct ServerWorld;

/// One of the game's named commands: from the request's JSON to the reply record's.
struct CommandHandler {
    std::function<std::string(ServerWorld&, const ServerCall&, const std::string& json)> run;
    bool debugOnly = false;
};

/// Every command by name, whether it comes over the socket or over HTTP.
const std::map<std::string, CommandHandler>& CommandHandlers();

}  // namespace hollyfen

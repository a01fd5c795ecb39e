#pragma once

#include <optional>
#include <string>

#include "core/async/Task.h"
#include "core/wire/ApiRecords.h"

/// Asks the server-list balancer which game server to use. Only the debug panel does.
namespace hollyfen::Balancer {

Task<std::optional<ServerURL>> GetServerURL(const std::string& gameId, bool useDevServer = false, bool https = false);
Task<std::optional<ServersList>> GetServersURL(const std::string& gameId, const std::string& target,
                                               bool https = false);

/// The body at that address; empty after any failure.
Task<std::string> GetURLContent(std::string url);

}  // namespace hollyfen::Balancer

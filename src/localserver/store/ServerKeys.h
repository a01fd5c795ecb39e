#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/wire/ApiRecords.h"
#include "localserver/store/Database.h"

namespace hollyfen {

/// Compares in a time that tells nothing about where two secrets differ.
bool SecretsMatch(std::string_view left, std::string_view right);

/// The server's two secrets, made at its first start: one signs sessions, the other hides device identifiers.
class ServerKeys {
public:
    explicit ServerKeys(Database& database);

    /// A JSON web token.
    std::string Sign(const ApiSessionClaims& claims) const;
    /// Nothing for a token that this server has not signed.
    std::optional<ApiSessionClaims> Verify(std::string_view token) const;

    std::string HashDevice(std::string_view identifier) const;

private:
    std::string _sessionKey;
    std::string _deviceKey;
};

}  // namespace hollyfen

/*
 * Signs session claims into HS256 tokens, checks such tokens, and turns device identifiers into
 * keyed hashes. Both secrets come from the secrets table when ServerKeys is built. Sign and Verify
 * share the session secret, so a token outlives a restart as long as that row stays.
 */
#include "localserver/store/ServerKeys.h"

#include <array>

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "core/records/Json.h"
#include "core/text/Base64.h"

namespace hollyfen {
namespace {

constexpr std::string_view TokenHeader = R"({"alg":"HS256","typ":"JWT"})";

using Digest = std::array<unsigned char, 32>;

std::string TextOf(const Digest& bytes) {
    return Base64::EncodeUrl(std::string(bytes.begin(), bytes.end()));
}

std::string Hmac(const std::string& key, std::string_view message) {
    Digest digest{};
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(),
             nullptr) == nullptr) {
        throw Error("Cannot sign");
    }
    return TextOf(digest);
}

std::string SecretNamed(Database& database, std::string_view name) {
    Digest fresh{};
    if (RAND_bytes(fresh.data(), static_cast<int>(fresh.size())) != 1) {
        throw Error("The system has no randomness to make a key from");
    }
    // A name that already has a row keeps its secret and the fresh one is dropped, so the SELECT
    // gives whichever the table holds. Overwriting the row would void the tokens or device hashes
    // made with it.
    database.Run("INSERT OR IGNORE INTO secrets VALUES (?, ?)", name, TextOf(fresh));
    return database.SelectOne<std::string>("SELECT value FROM secrets WHERE name = ?", name).value();
}

}  // namespace

bool SecretsMatch(std::string_view left, std::string_view right) {
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

ServerKeys::ServerKeys(Database& database)
    : _sessionKey(SecretNamed(database, "session")), _deviceKey(SecretNamed(database, "device")) {}

std::string ServerKeys::Sign(const ApiSessionClaims& claims) const {
    const std::string signedPart = Base64::EncodeUrl(TokenHeader) + '.' + Base64::EncodeUrl(ToJson(claims));
    return signedPart + '.' + Hmac(_sessionKey, signedPart);
}

std::optional<ApiSessionClaims> ServerKeys::Verify(std::string_view token) const {
    const std::size_t lastDot = token.rfind('.');
    if (lastDot == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view signedPart = token.substr(0, lastDot);
    // The signature covers the header, the dot and the claims: "h.c.s" splits at its last dot into
    // "h.c" and "s". The claims are decoded only after the match.
    if (!SecretsMatch(token.substr(lastDot + 1), Hmac(_sessionKey, signedPart))) {
        return std::nullopt;
    }
    return FromJson<ApiSessionClaims>(Base64::Decode(signedPart.substr(signedPart.find('.') + 1)).value());
}

std::string ServerKeys::HashDevice(std::string_view identifier) const {
    return Hmac(_deviceKey, identifier);
}

}  // namespace hollyfen

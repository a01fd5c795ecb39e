/*
 * Splits a server URL into scheme, host and port, and cuts the path out of the same URL. Parse
 * throws on what it cannot read, while TargetOf checks nothing and counts on a URL that Parse
 * accepts.
 */
#include "platform/server/ServerAddress.h"

#include <charconv>
#include <cstdint>

#include "core/Errors.h"

namespace hollyfen {
namespace {

constexpr std::string_view SchemeEnd = "://";
constexpr int PlainPort = 80;
constexpr int SecurePort = 443;

[[noreturn]] void Reject(std::string_view url) {
    throw FormatError("Not a server address: " + std::string(url));
}

}  // namespace

ServerAddress ServerAddress::Parse(std::string_view url) {
    const std::string_view scheme = url.substr(0, url.find(SchemeEnd));
    // Without "://" the cut above returns the whole text, so equality means that the separator is
    // missing.
    if (scheme == url || (scheme != "http" && scheme != "https")) {
        Reject(url);
    }
    std::string_view authority = url.substr(scheme.size() + SchemeEnd.size());
    authority = authority.substr(0, authority.find('/'));
    const std::string_view host = authority.substr(0, authority.find(':'));
    if (host.empty()) {
        Reject(url);
    }

    std::uint16_t port = scheme == "https" ? SecurePort : PlainPort;
    if (host != authority) {
        const char* end = authority.data() + authority.size();
        const auto [stop, error] = std::from_chars(authority.data() + host.size() + 1, end, port);
        // The digits must reach the end and fit sixteen bits: "host:" has none, "host:80x" stops
        // early and "host:70000" overflows, so each is refused.
        if (error != std::errc() || stop != end) {
            Reject(url);
        }
    }
    return {.scheme = std::string(scheme), .host = std::string(host), .port = port};
}

std::string ServerAddress::TargetOf(std::string_view url) {
    const std::size_t start = url.find('/', url.find(SchemeEnd) + SchemeEnd.size());
    return start == std::string_view::npos ? "/" : std::string(url.substr(start));
}

}  // namespace hollyfen

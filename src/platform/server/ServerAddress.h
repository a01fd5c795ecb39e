#pragma once

#include <string>
#include <string_view>

namespace hollyfen {

/// Where a server listens.
struct ServerAddress {
    /// Reads "http[s]://host[:port]" and ignores a path after it. Throws a `FormatError` for anything else.
    static ServerAddress Parse(std::string_view url);
    /// The path and query of such a URL.
    static std::string TargetOf(std::string_view url);

    bool IsSecure() const { return scheme != "http"; }

    std::string scheme;
    std::string host;
    int port = 0;
};

}  // namespace hollyfen

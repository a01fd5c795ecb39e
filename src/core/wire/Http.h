#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hollyfen {

/// As much of an HTTP request as the game server's interface uses.
struct HttpRequest {
    std::string method;
    std::string target;
    std::string authorization;
    std::string body;
    /// The address that the request came from, over a network; empty from the same process.
    std::string peer;
};

struct HttpResponse {
    static constexpr int Ok = 200;

    int status = Ok;
    std::string body;
};

/// The target of a request, "/a/b?c=d", taken apart and unescaped.
struct HttpTarget {
    /// Throws a `FormatError` for a broken escape.
    static HttpTarget Parse(std::string_view target);

    /// The value of a query parameter; empty when it is absent.
    std::string Parameter(const std::string& name) const;

    std::vector<std::string> path;
    std::map<std::string, std::string> query;
};

}  // namespace hollyfen

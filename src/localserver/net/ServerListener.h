#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "core/wire/IServerEndpoint.h"

namespace hollyfen {

/// Serves an endpoint over HTTP(S) and WebSockets. Everything happens on the thread that calls `Run`, so the endpoint
/// sees one request at a time.
class ServerListener {
public:
    struct Options {
        std::string address = "127.0.0.1";
        /// 0 takes any free port.
        int port = 0;
        /// With these two PEM files, only TLS is spoken.
        std::filesystem::path certificate;
        std::filesystem::path privateKey;
        /// How long a caller may take to send a request or to read its answer.
        std::chrono::milliseconds patience = std::chrono::seconds(10);
    };

    /// Starts listening; throws when that is not possible.
    ServerListener(IServerEndpoint& endpoint, const Options& options);
    ~ServerListener();

    int Port() const;

    /// Serves until `Stop`, which may be called from any thread.
    void Run();
    void Stop();

private:
    class Acceptor;

    std::unique_ptr<Acceptor> _acceptor;
};

}  // namespace hollyfen

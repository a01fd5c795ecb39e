#pragma once

#include <filesystem>
#include <memory>

#include "platform/server/IServerTransport.h"

namespace hollyfen {

/// Reaches servers over HTTP(S) and WebSockets. One worker thread does all the input and output, on copied values.
class NetworkTransport final : public IServerTransport {
public:
    /// A secure server must show a certificate for its host name, from one of the system's authorities or from one in
    /// the given file.
    explicit NetworkTransport(const std::filesystem::path& extraAuthorities = {});
    ~NetworkTransport() override;

    void Send(const ServerAddress& address, HttpRequest request, std::chrono::milliseconds timeout,
              OutcomeHandler onOutcome) override;
    std::unique_ptr<Channel> Open(const ServerAddress& address, std::string target, std::chrono::milliseconds timeout,
                                  SocketHandler onEvent) override;
    void Deliver() override;

private:
    class Worker;

    std::unique_ptr<Worker> _worker;
};

}  // namespace hollyfen

#pragma once

#include <string>

#include "core/Errors.h"

namespace hollyfen {

/// The server could not be reached, or did not answer in time.
class ConnectionError : public Error {
public:
    using Error::Error;
};

/// The request went out and no answer came, so the server may have carried it out.
class UnansweredError : public ConnectionError {
public:
    using ConnectionError::ConnectionError;
};

/// The server answered, and the answer was no.
class ApiError : public Error {
public:
    using Error::Error;
};

/// The realtime socket failed.
class SocketError : public ConnectionError {
public:
    /// The system's numbers for the same failures.
    enum class Code { ConnectionReset = 10054, NotConnected = 10057, TimedOut = 10060 };

    SocketError(Code code, const std::string& message) : ConnectionError(message), _code(code) {}

    Code GetCode() const { return _code; }

    const char* CodeName() const {
        switch (_code) {
            case Code::ConnectionReset:
                return "ConnectionReset";
            case Code::NotConnected:
                return "NotConnected";
            case Code::TimedOut:
                return "TimedOut";
        }
        return "";
    }

private:
    Code _code;
};

}  // namespace hollyfen

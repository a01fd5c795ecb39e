#pragma once

#include <string>

#include "core/Errors.h"

namespace hollyfen {

/// Ends a request without changing anything, and tells the caller why.
class Refusal : public Error {
public:
    /// The numbers that clients know these by.
    enum class Reason {
        InvalidArgument = 3,
        NotFound = 5,
        AlreadyExists = 6,
        PermissionDenied = 7,
        /// More than a player may have or do in a while.
        ResourceExhausted = 8,
        FailedPrecondition = 9,
        Internal = 13,
        Unauthenticated = 16,
    };

    Refusal(Reason reason, const std::string& message) : Error(message), _reason(reason) {}

    Reason GetReason() const { return _reason; }

private:
    Reason _reason;
};

}  // namespace hollyfen

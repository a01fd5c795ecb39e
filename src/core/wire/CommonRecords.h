#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/records/Fields.h"

namespace hollyfen {

/// Whatever travels to or from the game server as a command's JSON.
template <class T>
concept BaseDTO = requires(T& record, Fields& fields) { record.Describe(fields); };

/// The record of a command without data, "{}".
struct NullDTO {
    void Describe(Fields& /*fields*/) {}
};

template <class T>
struct SimpleType {
    void Describe(Fields& fields) { fields("value", value); }

    T value{};
};

using StringDTO = SimpleType<std::string>;
using Int32DTO = SimpleType<int>;
using Int64DTO = SimpleType<std::int64_t>;
using BoolDTO = SimpleType<bool>;

struct IdDTO {
    void Describe(Fields& fields);

    std::string id;
};

struct CollectionObjectKey {
    void Describe(Fields& fields);

    std::string collection;
    std::string elementKey;
};

/// The envelope of every command's reply.
struct ServerTransportProtocol {
    bool HasData() const { return jsonData && !jsonData->empty(); }

    void Describe(Fields& fields);

    /// The reply record, or an `ErrorValue`, as JSON inside this text.
    std::optional<std::string> jsonData;
    /// Empty on success.
    std::string error;
};

struct ErrorValue {
    /// The code of a failure on the way, which the server did not report.
    static constexpr int SendFailure = -1;
    /// The server's code for a claim that comes sooner than play allows: it has done nothing, and takes the same later.
    static constexpr int TooSoon = 8;

    void Describe(Fields& fields);

    int code = 0;
    std::string message;
};

}  // namespace hollyfen

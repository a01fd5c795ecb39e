#pragma once

#include <cstddef>
#include <cstdint>

namespace hollyfen {

/// The largest things that the server accepts from a client.
struct ServerLimits {
    /// Room for a late save in base64, many times over.
    static constexpr std::size_t MaxBodySize = 8 << 20;
    static constexpr std::size_t MaxFrameSize = 64 << 10;
    /// Of a request's line and headers together.
    static constexpr std::size_t MaxHeaderSize = 8 << 10;
    /// Of device identifiers, account fields, collections and keys.
    static constexpr std::size_t MaxNameLength = 128;
    static constexpr int MaxPageSize = 100;
    /// What one player may keep in storage, the server's own objects included: a late game's save copy and mail
    /// take a small part of it.
    static constexpr int MaxObjectsPerPlayer = 1000;
    static constexpr std::int64_t MaxBytesPerPlayer = 8 << 20;
};

}  // namespace hollyfen

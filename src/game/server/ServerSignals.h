#pragma once

namespace hollyfen {

/// A one-shot request that was sent has failed.
struct RPCFailSignal {};

}  // namespace hollyfen

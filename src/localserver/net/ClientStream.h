#pragma once

// Private to the listener's files, which alone include Boost. HTTP and WebSockets are spoken over this one stream
// type, plain or secure underneath, so that the network library's templates for them are compiled once.

#include "core/net/LayeredStream.h"

namespace hollyfen {

/// A client's connection: plain TCP or TLS over it.
using ClientStream = LayeredStream<StreamLayer>;

}  // namespace hollyfen

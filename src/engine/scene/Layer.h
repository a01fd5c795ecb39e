#pragma once

#include <cstdint>

namespace hollyfen {

/// Marks nodes so that hit testing can be limited to some of them. A node is on `UI` unless it is moved.
enum class Layer { UI, Tutorial };

/// One bit for each layer.
using LayerMask = std::int32_t;

inline constexpr LayerMask AllLayers = -1;

constexpr LayerMask MaskOf(Layer layer) {
    return 1 << static_cast<int>(layer);
}

}  // namespace hollyfen

#pragma once

#include <string>

namespace hollyfen {

/// The two kinds of sound, each with its own mixer and its own mute switch.
enum class ClipType { Fx = 0, Background = 1 };

/// The pool group that holds the sound sources of a kind.
inline std::string PoolKey(ClipType type) {
    return type == ClipType::Fx ? "AudioSource_Fx" : "AudioSource_Background";
}

}  // namespace hollyfen

#pragma once

#include "engine/input/Input.h"

namespace hollyfen {

/// Presses and releases the pointer, through the real hit test.
inline void TapAt(Vec2 position) {
    Input::Current().PressPointer(position);
    Input::Current().ReleasePointer(position);
}

inline void Tap(const Node& node) {
    TapAt(node.WorldRect().Center());
}

inline void Drag(Vec2 from, Vec2 to) {
    Input::Current().PressPointer(from);
    Input::Current().MovePointer(Lerp(from, to, 0.5F));
    Input::Current().ReleasePointer(to);
}

}  // namespace hollyfen

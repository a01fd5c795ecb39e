#pragma once

// What the teachers' day window and its pages tell each other.

namespace hollyfen {

/// True while a collected task plays its take animation.
struct QuestCollectingSignal {
    bool value = false;
};

/// The teacher on the wheel now wears every piece of her clothes.
struct ShowTeacherDialog {};

/// The wheel page is to show the current teacher again.
struct ChangeGirlSignal {};

}  // namespace hollyfen

#pragma once

namespace hollyfen {

/// What buying a girl's next stage starts.
enum class StageType { Gift = 0, Dialog = 1, CardGame = 2, DiceGame = 3 };

}  // namespace hollyfen

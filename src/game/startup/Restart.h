#pragma once

namespace hollyfen {

/// Saves, unless saves are locked, announces the restart and goes back to the loading scene, which starts afresh.
void RestartGame();

}  // namespace hollyfen

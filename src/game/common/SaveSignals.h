#pragma once

namespace hollyfen {

/// Asks for a save at the end of this frame.
struct SaveGameSignal {};

/// Deletes the save, here and on the server, and quits.
struct DeleteSaveSignal {};

}  // namespace hollyfen

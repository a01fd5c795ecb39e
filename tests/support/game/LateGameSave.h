#pragma once

#include "game/server/saves/SaveContainer.h"

namespace hollyfen {

/// A save the size of a finished game's, with all fifteen objects in their order. Its values mean nothing, but no field
/// has its default and every saved class occurs.
SaveContainer LateGameSave();

}  // namespace hollyfen

#pragma once

#include <functional>

#include "game/server/saves/SavedProgress.h"

namespace hollyfen {

enum class SaveSide { Local, Server };

/// The question that "ProgressChoiceWindow" puts to the player, and its one argument.
struct ProgressChoice {
    SavedProgress local;
    SavedProgress server;
    /// Called once, with the confirmed answer.
    std::function<void(SaveSide)> onChosen;
};

}  // namespace hollyfen

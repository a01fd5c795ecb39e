#pragma once

#include "engine/scene/Stage.h"

namespace hollyfen {

class DrawList;

/// Fills the list with one frame of all that the stage shows.
void DrawScene(Stage& stage, DrawList& list);

}  // namespace hollyfen

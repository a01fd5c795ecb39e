#pragma once

#include <string>

#include "core/async/Task.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteAtlas.h"

namespace hollyfen {

/// The atlas's picture of that name, at once, or else the downloadable one. A failure is logged and gives none.
Task<Sprite> LoadPhotoSprite(SpriteAtlas atlas, std::string name);

}  // namespace hollyfen

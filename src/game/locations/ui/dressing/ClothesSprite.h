#pragma once

#include <string>

#include "engine/draw/SpriteAtlas.h"

namespace hollyfen {

/// The picture of a girl's own clothes item, or else of such an item in general.
inline Sprite FindClothesSprite(const SpriteAtlas& atlas, int girlId, const std::string& name) {
    const Sprite hers = atlas.Find(std::to_string(girlId) + "/" + name);
    return hers ? hers : atlas.Find(name);
}

}  // namespace hollyfen

#pragma once

#include <string>

#include "engine/draw/Sprite.h"
#include "game/cast/CastBook.h"

// The cast's composed pictures. Views reach them by the names that CastSprites.cpp gives out.

namespace hollyfen::CastPictures {

/// Head and shoulders in a disc.
Sprite Portrait(std::string name, const CastBook::Figure& figure);

/// From the hips up in front of her location, upright.
Sprite Card(std::string name, const CastBook::Figure& figure);

/// From head to toe, on nothing.
Sprite FullLength(std::string name, const CastBook::Figure& figure);

/// One part of her special outfit, laid out by itself.
Sprite Clothes(std::string name, const CastBook::Figure& figure, std::size_t part);

/// The photo at `index` of a girl's own series.
Sprite Shot(std::string name, const CastBook::Figure& girl, std::size_t index);

Sprite Photo(std::string name, const CastBook::Photo& photo);

}  // namespace hollyfen::CastPictures

#pragma once

#include <functional>
#include <string>

#include "engine/draw/DrawList.h"

namespace hollyfen {

/// A sprite put together from other sprites, such as a photo from a backdrop, a figure and a prop. `compose` fills a
/// draw list whose view is `size` around the origin. It runs on the main thread whenever pixels are needed, however
/// much later, so it captures by value; the painting itself is done by a worker.
Sprite MakeCollage(std::string name, Vec2 size, float cornerRadius, std::function<void(DrawList&)> compose);

}  // namespace hollyfen

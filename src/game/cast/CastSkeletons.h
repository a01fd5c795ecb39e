#pragma once

#include <string_view>

#include "engine/skeleton/SkeletonData.h"
#include "game/cast/CastBook.h"

// Views need none of this: they name a skeleton "cast/<use>/<who>", or "cast/<who>" for the use "dialog".

namespace hollyfen {

/// The rig in figures/cast/<use>.skel with one figure's body, stances and clothes.
SkeletonData BuildCastSkeleton(std::string_view use, const CastBook::Figure& figure);

}  // namespace hollyfen

#pragma once

#include <string_view>

#include "engine/skeleton/SkeletonData.h"
#include "game/cast/CastBook.h"

namespace hollyfen {

/// Dyes wardrobe pieces for their wearer and hangs them on the rig's slots. `pieces` is a list such as
/// "breton white navy, blazer navy": each piece's name, then its main colour and its trim.
Skin SkinFromPieces(const SkeletonData& rig, const CastBook::Figure& wearer, std::string_view pieces);

}  // namespace hollyfen

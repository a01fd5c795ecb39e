#pragma once

#include <string>
#include <vector>

#include "core/async/Task.h"
#include "engine/skeleton/SkeletonGraphic.h"

// What the windows that show a girl's dialog figure have in common.

namespace hollyfen {

struct ClothesItemsListConfig;

/// The skins of her everyday clothes; none without a wardrobe.
std::vector<std::string> DefaultSkinsOf(const ClothesItemsListConfig* clothes);

/// Hides the figure, and shows it again as that skeleton in those skins: a packaged one, or else a downloadable one.
/// False, with the figure still hidden, when there is neither.
Task<bool> LoadGirlFigure(SkeletonGraphic& figure, std::string skeletonName, std::vector<std::string> skins);

}  // namespace hollyfen

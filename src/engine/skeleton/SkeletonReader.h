#pragma once

#include <optional>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"

namespace hollyfen {

/// Reads the text of a figure, as docs/figures.md describes it. Throws a `ParseError` that starts with "file:line:".
SkeletonData ReadSkeleton(std::string_view text, std::string_view file);

/// Reads figures/<name>.skel afresh; nothing when there is no such file.
std::optional<SkeletonData> ReadSkeletonFile(std::string_view name);

}  // namespace hollyfen

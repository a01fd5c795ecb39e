#pragma once

#include <string_view>
#include <vector>

namespace hollyfen {

/// Reads numbers set apart by blanks or commas, as templates and figures write them.
std::vector<float> ParseNumberList(std::string_view text);

}  // namespace hollyfen

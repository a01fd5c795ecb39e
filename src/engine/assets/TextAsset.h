#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hollyfen {

/// A text file among the assets, named without its ".json" or ".txt".
struct TextAsset {
    static std::optional<TextAsset> Find(std::string_view name);

    std::string name;
    std::string text;
};

}  // namespace hollyfen

/*
 * Maps the hash of a name onto the sprite list and cuts the copy mark off.
 */
#include "game/common/AvatarByName.h"

#include "core/text/Strings.h"

namespace hollyfen {
namespace {

constexpr std::string_view CopyMark = "(Clone)";

}  // namespace

std::string AvatarByName(std::string_view userName, const std::vector<std::string>& spriteNames) {
    if (spriteNames.empty()) {
        return {};
    }
    // A hash of 12 over 5 names picks index 2; another list length shifts the picks.
    std::string name = spriteNames[StableHash(userName) % spriteNames.size()];
    if (const auto mark = name.find(CopyMark); mark != std::string::npos) {
        name.erase(mark, CopyMark.size());
    }
    return name;
}

}  // namespace hollyfen

#pragma once

#include <string_view>

/// The keys of the shop's and the offers' own windows. Each names a template in "Prefabs/UI/Windows"; the keys that
/// several features open are in `game/common/WindowsList.h`.
namespace hollyfen::WindowsList {

inline constexpr std::string_view PartyForThreeWindow = "PartyForThreeWindow";
inline constexpr std::string_view SecretRoomExperienceShopWindow = "SecretRoomExperienceShopWindow";
inline constexpr std::string_view StarterPackWindow = "StarterPackWindow";
inline constexpr std::string_view RewardCalendarWindow = "RewardCalendarWindow";
inline constexpr std::string_view ChestsLockedWindow = "ChestsLockedWindow";

}  // namespace hollyfen::WindowsList

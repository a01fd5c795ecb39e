#pragma once

#include <string_view>

/// The keys of the secret room's and the teachers' day's own windows. Each names a template in "Prefabs/UI/Windows";
/// the keys that several features open are in `game/common/WindowsList.h`.
namespace hollyfen::WindowsList {

inline constexpr std::string_view SecretRoomJewelryShopWindow = "SecretRoomJewelryShopWindow";
inline constexpr std::string_view DossierWindow = "DossierWindow";
inline constexpr std::string_view TeachersDayChestWindow = "TeachersDayChestWindow";
inline constexpr std::string_view PhotoWindow = "PhotoWindow";
inline constexpr std::string_view NotEnoughCrystalsPopup = "NotEnoughCrystalsPopup";
inline constexpr std::string_view CrystalsWinPopup = "CrystalsWinPopup";
inline constexpr std::string_view BadTeachersOfferWindow = "BadTeachersOfferWindow";

}  // namespace hollyfen::WindowsList

#pragma once

#include <string_view>

/// The keys of the locations', the girls' chats' and their dressing's own windows. Each names a template in
/// "Prefabs/UI/Windows"; the keys that several features open are in `game/common/WindowsList.h`.
namespace hollyfen::WindowsList {

inline constexpr std::string_view DialogWindow = "DialogWindow";
inline constexpr std::string_view DressingSelectionWindow = "DressingSelectionWindow";
inline constexpr std::string_view LocationCompletedWindow = "LocationCompletedWindow";
inline constexpr std::string_view DressingWindow = "DressingWindow";
inline constexpr std::string_view LocationsCompletedInfoWindow = "LocationsCompletedInfoWindow";
inline constexpr std::string_view PhotoPreviewWindow = "PhotoPreviewWindow";
inline constexpr std::string_view BuyPhotoPopup = "BuyPhotoPopup";
inline constexpr std::string_view GirlsFileWindow = "GirlsFileWindow";

}  // namespace hollyfen::WindowsList

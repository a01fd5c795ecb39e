#pragma once

#include <string_view>

/// The keys of the collection's, the VIP club's, the mail's and the calendar's own windows. Each names a template in
/// "Prefabs/UI/Windows"; the keys that several features open are in `game/common/WindowsList.h`.
namespace hollyfen::WindowsList {

inline constexpr std::string_view CardViewWindow = "CardViewWindow";
inline constexpr std::string_view CollectionInfoPopup = "CollectionInfoPopup";
inline constexpr std::string_view LargeCardView = "LargeCardView";
inline constexpr std::string_view EnergyRewardWindow = "EnergyRewardWindow";
inline constexpr std::string_view ChestOpenWindow = "ChestOpenWindow";
inline constexpr std::string_view ChestWithRewardsWindow = "ChestWithRewardsWindow";
inline constexpr std::string_view DuplicateExchangeWindow = "DuplicateExchangeWindow";
inline constexpr std::string_view DuplicateInfoWindow = "DuplicateInfoWindow";

}  // namespace hollyfen::WindowsList

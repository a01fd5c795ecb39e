#pragma once

#include <string_view>

/// The keys of the slot events', the masquerade's and the summer quest's own windows. Each names a template in
/// "Prefabs/UI/Windows"; the keys that several features open are in `game/common/WindowsList.h`.
namespace hollyfen::WindowsList {

inline constexpr std::string_view SummerQuestMapWindow = "SummerQuestMapWindow";
inline constexpr std::string_view SummerChestInfoPopup = "SummerChestInfoPopup";
inline constexpr std::string_view BonusSlotMachineWindow = "BonusSlotMachineWindow";
inline constexpr std::string_view MapPopup = "MapPopup";
inline constexpr std::string_view SummerQuestIntroWindow = "SummerQuestIntroWindow";
inline constexpr std::string_view SummerQuestInfoWindow = "SummerQuestInfoWindow";
inline constexpr std::string_view BonusSlotMachineDialog = "BonusSlotMachineDialog";
inline constexpr std::string_view HalloweenInfoWindow = "HalloweenInfoWindow";
inline constexpr std::string_view CandyTaleWindow = "CandyTaleWindow";
inline constexpr std::string_view SlotFlyAnimationEvent = "SlotFlyAnimationEvent";

}  // namespace hollyfen::WindowsList

#pragma once

#include <string_view>

/// The keys of the windows that several features open. Each names a template in "Prefabs/UI/Windows". The keys of
/// one feature's own windows stand in that feature's `<Feature>Windows.h`, in the same namespace, so that a new window
/// is added in its feature alone; across the headers the keys keep the order of the game's one list of them.
namespace hollyfen::WindowsList {

inline constexpr std::string_view LocationPurchasesWindow = "LocationPurchasesWindow";
inline constexpr std::string_view LocationsSelectionWindow = "LocationsSelectionWindow";
inline constexpr std::string_view CollectionWindow = "CollectionWindow";
inline constexpr std::string_view OutOfMoneyWindow = "OutOfMoneyWindow";
inline constexpr std::string_view InappShopWindow = "InappShopWindow";
inline constexpr std::string_view ConnectionLostWindow = "ConnectionLostWindow";
inline constexpr std::string_view ChatWindow = "ChatWindow";
inline constexpr std::string_view CardGameWindow = "CardGameWindow";
inline constexpr std::string_view CalendarChestAnimationWindow = "CalendarChestAnimationWindow";
inline constexpr std::string_view VipClubWindow = "VipClubWindow";
inline constexpr std::string_view ChangeNameWindow = "ChangeNameWindow";
inline constexpr std::string_view HackAttackIntroWindow = "HackAttackIntroWindow";
inline constexpr std::string_view HackAttackWindow = "HackAttackWindow";
inline constexpr std::string_view HackAttackRewardWindow = "HackAttackRewardWindow";
inline constexpr std::string_view HackAttackWaitingResultsWindow = "HackAttackWaitingResultsWindow";
inline constexpr std::string_view NewContentDownloadPopup = "NewContentDownloadPopup";
inline constexpr std::string_view TeachersDayWindow = "TeachersDayWindow";
inline constexpr std::string_view TrueFalseChestWindow = "TrueFalseChestWindow";
inline constexpr std::string_view SlotFlyAnimationEnergy = "SlotFlyAnimationEnergy";
inline constexpr std::string_view DiceGameWindow = "DiceGameWindow";

}  // namespace hollyfen::WindowsList

#pragma once

#include <string_view>

/// The keys of the card game's, the dice's and the quiz's own windows. Each names a template in "Prefabs/UI/Windows";
/// the keys that several features open are in `game/common/WindowsList.h`.
namespace hollyfen::WindowsList {

inline constexpr std::string_view UnlockFourPopup = "UnlockFourPopup";
inline constexpr std::string_view DontGiveUpWindow = "DontGiveUpWindow";
inline constexpr std::string_view CardGameInfoWindow = "CardGameInfoWindow";
inline constexpr std::string_view DiceGameInfoWindow = "DiceGameInfoWindow";
inline constexpr std::string_view CardGameInfoWindow2 = "CardGameInfoWindow2";
inline constexpr std::string_view TrueOrFalseChestWindow = "TrueOrFalseChestWindow";
inline constexpr std::string_view TrueFalseRewardAnimationWindow = "TrueFalseRewardAnimationWindow";
inline constexpr std::string_view TrueFalseChestInfoWindow = "TrueFalseChestInfoWindow";
inline constexpr std::string_view TrueFalseChestInfoWindow2 = "TrueFalseChestInfoWindow2";
inline constexpr std::string_view TrueFalseWindow = "TrueFalseWindow";
inline constexpr std::string_view TrueFalseProgressRewardWindow = "TrueFalseProgressRewardWindow";
inline constexpr std::string_view TrueFalseRewardInfoWindow = "TrueFalseRewardInfoWindow";

}  // namespace hollyfen::WindowsList

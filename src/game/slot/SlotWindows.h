#pragma once

#include <string_view>

/// The keys of the slot machine's own windows. Each names a template in "Prefabs/UI/Windows"; the keys that several
/// features open are in `game/common/WindowsList.h`.
namespace hollyfen::WindowsList {

inline constexpr std::string_view FreeEnergyWindow = "FreeEnergyWindow";
inline constexpr std::string_view FreeMoneyWindow = "FreeMoneyWindow";
inline constexpr std::string_view OutOfEnergyWindow = "OutOfEnergyWindow";
inline constexpr std::string_view SuperBetIsOnWindow = "SuperBetIsOnWindow";

}  // namespace hollyfen::WindowsList

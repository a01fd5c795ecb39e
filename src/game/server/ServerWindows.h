#pragma once

#include <string_view>

/// The keys of the saves' own windows. Each names a template in "Prefabs/UI/Windows"; the keys that several
/// features open are in `game/common/WindowsList.h`.
namespace hollyfen::WindowsList {

inline constexpr std::string_view DownloadFromServerWindow = "DownloadFromServerWindow";
inline constexpr std::string_view SaveProcessWindow = "SaveProcessWindow";
inline constexpr std::string_view FacebookConnectWindow = "FacebookConnectWindow";
inline constexpr std::string_view ProgressChoiceWindow = "ProgressChoiceWindow";

}  // namespace hollyfen::WindowsList

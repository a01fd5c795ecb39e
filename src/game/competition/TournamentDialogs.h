#pragma once

#include <string_view>

namespace hollyfen {

class DataStorage;

namespace TournamentDialogs {

/// Whether the pages that explain tournaments have been shown, which happens once.
inline constexpr std::string_view WasTutorialShownKey = "WasTutorialShown";

bool WasTutorialShown(DataStorage& storage);
void MarkTutorialShown(DataStorage& storage);

}  // namespace TournamentDialogs
}  // namespace hollyfen

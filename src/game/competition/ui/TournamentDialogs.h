#pragma once

#include <string_view>

namespace hollyfen::TournamentDialogs {

/// Whether the pages that explain tournaments have been shown, which happens once.
inline constexpr std::string_view WasTutorialShownKey = "WasTutorialShown";

}  // namespace hollyfen::TournamentDialogs

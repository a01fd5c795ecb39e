/*
 * Gives the competition windows' keys as compile-time views of string literals, which stay valid
 * for the whole run. The header adds to the same `WindowsList` namespace as the shared list, so
 * callers write a key the same way wherever it is declared. The compiler cannot check a key
 * against its template, so the two must be renamed together.
 */
#pragma once

#include <string_view>

/// The keys of the tournaments', the raid's and the hack attack's own windows. Each names a template in
/// "Prefabs/UI/Windows"; the keys that several features open are in `game/common/WindowsList.h`.
namespace hollyfen::WindowsList {

inline constexpr std::string_view RaidChestRewardWindow = "RaidChestRewardWindow";
inline constexpr std::string_view RaidHalloweenRewardWindow = "RaidHalloweenRewardWindow";
inline constexpr std::string_view StrawberryTournamentWindow = "StrawberryTournamentWindow";
inline constexpr std::string_view StrawberryTournamentDialogWindow = "StrawberryTournamentDialogWindow";
inline constexpr std::string_view StrawberryTournamentRewardWindow = "StrawberryTournamentRewardWindow";
inline constexpr std::string_view StrawberryTournamentInfoWindow = "StrawberryTournamentInfoWindow";
inline constexpr std::string_view StrawberryTournamentWaitingResultsWindow = "StrawberryTournamentWaitingResultsWindow";
// The kinds do not share one set of windows: this one has no key for waiting results here, unlike
// the strawberry tournament.
inline constexpr std::string_view ImperialTournamentWindow = "ImperialTournamentWindow";
inline constexpr std::string_view ImperialTournamentDialogWindow = "ImperialTournamentDialogWindow";
inline constexpr std::string_view ImperialTournamentRewardWindow = "ImperialTournamentRewardWindow";
inline constexpr std::string_view ImperialTournamentInfoWindow = "ImperialTournamentInfoWindow";
inline constexpr std::string_view TurboGirlsTournamentDialogWindow = "TurboGirlsTournamentDialogWindow";
inline constexpr std::string_view TurboGirlsTournamentWindow = "TurboGirlsTournamentWindow";
inline constexpr std::string_view TurboGirlsTournamentFinalWindow = "TurboGirlsTournamentFinalWindow";
inline constexpr std::string_view TurboGirlsTournamentRewardWindow = "TurboGirlsTournamentRewardWindow";
inline constexpr std::string_view TurboGirlsTournamentQualificationResultWindow =
    "TurboGirlsTournamentQualificationResultWindow";
// The board, introduction, reward and waiting windows that the start-up opens for the hack attack
// have their keys in the shared list.
inline constexpr std::string_view HackAttackInfoWindow = "HackAttackInfoWindow";
inline constexpr std::string_view SlotFlyAnimationTournament = "SlotFlyAnimationTournament";

}  // namespace hollyfen::WindowsList

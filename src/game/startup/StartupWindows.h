#pragma once

#include <string_view>

/// The keys of the loading's, the main screen's, the profile's and the settings' own windows. Each names a template in
/// "Prefabs/UI/Windows"; the keys that several features open are in `game/common/WindowsList.h`.
namespace hollyfen::WindowsList {

inline constexpr std::string_view SettingsWindow = "SettingsWindow";
inline constexpr std::string_view LanguageWindow = "LanguageWindow";
inline constexpr std::string_view SupportWindow = "SupportWindow";
inline constexpr std::string_view RetryConnectionWindow = "RetryConnectionWindow";
inline constexpr std::string_view PrivacyPolicyWindow = "PrivacyPolicyWindow";
inline constexpr std::string_view SecretRoomWindow = "SecretRoomWindow";
inline constexpr std::string_view RateUsWindow = "RateUsWindow";
inline constexpr std::string_view TeacherNewLevelWindow = "TeacherNewLevelWindow";
inline constexpr std::string_view UpdateRequiredWindow = "UpdateRequiredWindow";
inline constexpr std::string_view VipNewLevelWindow = "VipNewLevelWindow";
inline constexpr std::string_view MailWindow = "MailWindow";
inline constexpr std::string_view AvatarsWindow = "AvatarsWindow";

}  // namespace hollyfen::WindowsList

#pragma once

// What the player has done in the settings.

namespace hollyfen {

struct ChangeLanguageSignal {};
struct MuteMusicSettingsSignal {};
struct MuteSoundSettingsSignal {};
struct SupportSettingsSignal {};

}  // namespace hollyfen

#pragma once

namespace hollyfen {

enum class MusicClip { Default = 0, Raid = 1 };

/// True mutes the effects, false brings them back.
struct MuteFxMusicSignal {
    bool value = false;
};

/// True mutes the music, false brings it back.
struct MuteBackgroundMusicSignal {
    bool value = false;
};

struct SwitchMusicSignal {
    MusicClip musicClip = MusicClip::Default;
};

}  // namespace hollyfen

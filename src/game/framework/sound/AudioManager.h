#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/sound/ClipType.h"
#include "game/framework/sound/SoundSignals.h"
#include "game/framework/sound/StopAction.h"

namespace hollyfen {

class AudioSourcePoolObject;
class ScenePoolManager;

/// What features ask of the game's sound. An empty clip plays nothing.
class IAudioManager : public virtual IGameManager {
public:
    /// Loops until `stop` is called or destroyed. While that kind of sound is muted, `stop` is left as it is.
    virtual void PlayLoop(const AudioClip& clip, ClipType type, StopAction& stop, float volume = 1.0F) = 0;
    virtual void PlayOneShot(const AudioClip& clip, ClipType type = ClipType::Fx, float volume = 1.0F) = 0;
    /// Replaces the music.
    virtual void PlayBackground(const AudioClip& clip, float volume) = 0;
};

/// Plays all of the game's sound on pooled sources, and keeps the player's two mute switches. It outlives restarts.
class AudioManager final : public Component, public IAudioManager {
public:
    static constexpr std::string_view FxMuteKey = "FxMute";
    static constexpr std::string_view BgMusicMuteKey = "BgMusicMute";
    /// A one-shot effect is refused when more than this many are sounding.
    static constexpr int MaxFxClipCount = 8;

    /// Nothing before the first `Init`.
    static AudioManager* Instance();

    /// Every start calls it, after the pool's.
    void Init();

    void PlayLoop(const AudioClip& clip, ClipType type, StopAction& stop, float volume = 1.0F) override;
    void PlayOneShot(const AudioClip& clip, ClipType type = ClipType::Fx, float volume = 1.0F) override;
    void PlayBackground(const AudioClip& clip, float volume) override;

    /// Silences a source, which then returns to the pool.
    static void StopClip(AudioSourcePoolObject& source);

    /// Reaches the music and whatever is sounding now, but no later sound.
    void SetVolume(float volume) const;

    bool FxMute() const { return _isFxMute; }
    bool BgMusicMute() const { return _isBgMusicMute; }

private:
    using Sources = std::vector<Weak<AudioSourcePoolObject>>;

    void OnMuteFx(const MuteFxMusicSignal& signal);
    void OnMuteMusic(const MuteBackgroundMusicSignal& signal);

    Sources& Live(ClipType type) { return _clips.at(static_cast<std::size_t>(type)); }
    AudioSourcePoolObject* TakeSource(ClipType type);
    void AddToList(ClipType type, AudioSourcePoolObject& source);

    GameManagerReference<ScenePoolManager> _poolManager;
    Weak<AudioSourcePoolObject> _background;
    /// The sources that are out of the pool, by `ClipType`.
    std::array<Sources, 2> _clips;
    bool _isFxMute = false;
    bool _isBgMusicMute = false;
};

}  // namespace hollyfen

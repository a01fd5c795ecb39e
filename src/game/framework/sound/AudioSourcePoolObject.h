#pragma once

#include <string>

#include "core/async/Task.h"
#include "engine/audio/AudioSource.h"
#include "game/framework/pool/ScenePoolObject.h"
#include "game/framework/sound/ClipType.h"

namespace hollyfen {

/// A pooled sound source, which returns itself to the pool when it has finished.
class AudioSourcePoolObject final : public ScenePoolObject {
public:
    void Describe(Fields& fields) override;

    std::string Group() const override { return PoolKey(group); }
    void OnPush() override;

    void PlayOneShot(const AudioClip& clip, AudioBus mixer, float volume);
    void PlayLoop(const AudioClip& clip, AudioBus mixer, float volume);
    void PlayPause() const { source->SetPaused(true); }
    void PlayUnpause() const { source->SetPaused(false); }
    void SetVolume(float volume) const { source->SetVolume(volume); }

    /// Silences the source now, and returns it in a later frame.
    void Stop();

    /// Wraps an action so that it does nothing once the source has been back in the pool.
    Action DuringThisPlayback(Action action) const;

private:
    void PushAfter(Seconds delay);

    Ref<AudioSource> source;
    ClipType group = ClipType::Fx;
    int _timesReturned = 0;
    Task<> _return;
};

}  // namespace hollyfen

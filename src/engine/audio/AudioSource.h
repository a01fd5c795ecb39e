#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

namespace hollyfen {

/// Plays one clip at a time. It behaves the same with or without a sound device.
class AudioSource final : public Component {
public:
    /// Replaces whatever was playing. `volumeScale` is a factor on top of the source's own volume.
    void Play(const AudioClip& clip, AudioBus bus, bool loop, float volumeScale = 1.0F);
    void SetPaused(bool paused);
    void Stop();

    /// Reaches what is playing.
    void SetVolume(float volume);

private:
    void OnDeactivated() override { Stop(); }

    std::unique_ptr<Voice> _voice;
    float _volume = 1.0F;
    float _volumeScale = 1.0F;
};

}  // namespace hollyfen

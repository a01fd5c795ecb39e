#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace hollyfen {

/// The two mixes that every sound goes through.
enum class AudioBus { Effects, Music };

/// One sounding of a clip. It stops when it is destroyed.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void SetPaused(bool paused) = 0;
    virtual void SetVolume(float volume) = 0;
};

/// Where sound goes, installed as `Ambient<AudioOutput>`. With none installed the game plays on in silence.
class AudioOutput {
public:
    /// The machine's sound device; nothing when it has none.
    static std::unique_ptr<AudioOutput> OpenDevice();

    virtual ~AudioOutput() = default;

    /// Nothing when the clip cannot be played.
    virtual std::unique_ptr<Voice> Start(const AudioClip& clip, AudioBus bus, float volume, bool loop) = 0;
};

}  // namespace hollyfen

/*
 * Holds at most one voice, and keeps the source's volume apart from the clip's scale so that
 * `SetVolume` can multiply them afresh: 0.5 with a scale of 0.8 plays at 0.4. Without an output or
 * a clip there is no voice, and the other calls pass quietly.
 */
#include "engine/audio/AudioSource.h"

#include "core/Ambient.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(AudioSource);

void AudioSource::Play(const AudioClip& clip, AudioBus bus, bool loop, float volumeScale) {
    // The old voice must go before the new one starts, or music replacing music would find the
    // device's one stream still taken.
    Stop();
    _volumeScale = volumeScale;
    if (AudioOutput* output = Ambient<AudioOutput>::Find(); output != nullptr && clip) {
        _voice = output->Start(clip, bus, _volume * _volumeScale, loop);
    }
}

void AudioSource::SetPaused(bool paused) {
    if (_voice) {
        _voice->SetPaused(paused);
    }
}

void AudioSource::Stop() {
    _voice.reset();
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    if (_voice) {
        _voice->SetVolume(_volume * _volumeScale);
    }
}

}  // namespace hollyfen

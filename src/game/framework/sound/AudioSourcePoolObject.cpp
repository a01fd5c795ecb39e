/*
 * Plays one clip on a pooled source and times its return. One-shots go back after the clip's
 * length, loops after Stop, and a counter of returns tells one playback from the next.
 */
#include "game/framework/sound/AudioSourcePoolObject.h"

#include <utility>

#include "core/async/Wait.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(AudioSourcePoolObject);

void AudioSourcePoolObject::Describe(Fields& fields) {
    fields("source", source);
    fields("group", group);
}

void AudioSourcePoolObject::OnPush() {
    // A return still waiting would otherwise push the source during its next use.
    _return.Cancel();
    ++_timesReturned;
    source->Stop();
    // PlayLoop and SetVolume change the source's own volume, which must not carry over to the next
    // sound.
    source->SetVolume(1.0F);
    ScenePoolObject::OnPush();
}

void AudioSourcePoolObject::PlayOneShot(const AudioClip& clip, AudioBus mixer, float volume) {
    source->Play(clip, mixer, false, volume);
    PushAfter(clip.Length());
}

void AudioSourcePoolObject::PlayLoop(const AudioClip& clip, AudioBus mixer, float volume) {
    source->SetVolume(volume);
    source->Play(clip, mixer, true);
}

void AudioSourcePoolObject::Stop() {
    source->Stop();
    PushAfter(0s);
}

Action AudioSourcePoolObject::DuringThisPlayback(Action action) const {
    return Guarded(*this, [this, playback = _timesReturned, action = std::move(action)] {
        // An action wrapped at count 2 runs only while the count is 2; after the next return it is
        // 3, and the action is ignored.
        if (playback == _timesReturned) {
            action();
        }
    });
}

void AudioSourcePoolObject::PushAfter(Seconds delay) {
    _return.Cancel();
    _return = CallAfter(*this, delay, [this] { Push(); });
}

}  // namespace hollyfen

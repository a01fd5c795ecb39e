/*
 * Forwards sound requests to the audio manager, which is looked up again on each call, so callers
 * need not hold it or check for it.
 */
#include "game/framework/sound/AudioCommands.h"

#include "core/math/Random.h"
#include "game/framework/sound/AudioManager.h"

namespace hollyfen::AudioCommands {

void Play(const AudioClip& clip, ClipType type, float volume) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayOneShot(clip, type, volume);
    }
}

void PlayLoop(const AudioClip& clip, StopAction& stop, ClipType type, float volume) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayLoop(clip, type, stop, volume);
    }
}

void PlayRandom(std::span<const AudioClip> clips, ClipType type, float volume) {
    // Picking needs at least one clip, so an empty list ends here in silence.
    if (!clips.empty()) {
        Play(Random::Pick(clips), type, volume);
    }
}

}  // namespace hollyfen::AudioCommands

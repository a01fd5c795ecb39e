/*
 * Chooses the sound for an interface event: the record's own clip if it has one, or else the
 * default for its trigger type.
 */
#include "game/framework/sound/TriggerData.h"

#include "core/math/Random.h"
#include "game/framework/assets/DefaultResources.h"
#include "game/framework/sound/AudioCommands.h"

namespace hollyfen {

void TriggerData::Describe(Fields& fields) {
    fields("triggerType", triggerType);
    fields("clipType", clipType);
}

void TriggerData::OnTrigger() const {
    if (const AudioClip clip = GetClip()) {
        AudioCommands::Play(clip, clipType);
    } else {
        const SoundTriggerData& standard = DefaultResources::Instance().GetSoundData(triggerType);
        // The default brings its own clip type, so the record's type does not apply here.
        AudioCommands::Play(standard.clip, standard.clipType);
    }
}

void SoundTriggerData::Describe(Fields& fields) {
    TriggerData::Describe(fields);
    fields("clip", clip);
}

void SoundListTriggerData::Describe(Fields& fields) {
    TriggerData::Describe(fields);
    fields("clips", clips);
}

AudioClip SoundListTriggerData::GetClip() const {
    // An empty list gives an empty clip, which sends OnTrigger to the default sound.
    return clips.empty() ? AudioClip() : Random::Pick(clips);
}

}  // namespace hollyfen

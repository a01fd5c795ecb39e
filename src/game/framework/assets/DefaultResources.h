#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/draw/Sprite.h"
#include "game/framework/sound/TriggerData.h"

namespace hollyfen {

/// The sounds and pictures that are used wherever nothing else is set, from assets/DefaultResources.json.
struct DefaultResources {
    /// Read on first use. A missing or broken file raises an error, and the next call tries again.
    static const DefaultResources& Instance();

    void Describe(Fields& fields);

    /// The first record for that kind of event, or the default one.
    const SoundTriggerData& GetSoundData(EventTriggerType kind) const;

    AudioClip backgroundClip;
    SoundTriggerData defaultTriggerData;
    std::vector<SoundTriggerData> soundsTriggerData;
    AudioBus fxMixer = AudioBus::Effects;
    AudioBus backgroundMixer = AudioBus::Music;
    AudioClip openWindowAudioClip;
    AudioClip closeWindowAudioClip;
    /// By the index of the tournament's variant.
    std::vector<Sprite> tournamentSprites;
};

}  // namespace hollyfen

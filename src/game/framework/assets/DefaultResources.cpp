/*
 * Keeps one set of fallback sounds and sprites, read from a JSON asset and shared by all callers.
 * `Describe` ties the members to their names in the record, and `GetSoundData` searches the list
 * filled that way.
 */
#include "game/framework/assets/DefaultResources.h"

#include <algorithm>

#include "engine/assets/JsonAsset.h"

namespace hollyfen {

const DefaultResources& DefaultResources::Instance() {
    static const auto instance = ReadJsonAsset<DefaultResources>("DefaultResources.json");
    return instance;
}

void DefaultResources::Describe(Fields& fields) {
    fields("backgroundClip", backgroundClip);
    fields("defaultTriggerData", defaultTriggerData);
    fields("soundsTriggerData", soundsTriggerData);
    fields("fxMixer", fxMixer);
    fields("backgroundMixer", backgroundMixer);
    fields("openWindowAudioClip", openWindowAudioClip);
    fields("closeWindowAudioClip", closeWindowAudioClip);
    fields("tournamentSprites", tournamentSprites);
}

// The reference points into this object, so it must not outlive it or a change to the list.
const SoundTriggerData& DefaultResources::GetSoundData(EventTriggerType kind) const {
    const auto found = std::ranges::find(soundsTriggerData, kind, &SoundTriggerData::triggerType);
    return found != soundsTriggerData.end() ? *found : defaultTriggerData;
}

}  // namespace hollyfen

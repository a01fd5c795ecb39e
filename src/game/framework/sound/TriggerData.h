#pragma once

#include <vector>

#include "core/records/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/EventTrigger.h"
#include "game/framework/sound/ClipType.h"

namespace hollyfen {

/// The sound that answers one kind of interface event.
struct TriggerData : Record {
    void Describe(Fields& fields) override;

    /// Empty when the record has no sound of its own.
    virtual AudioClip GetClip() const = 0;

    /// Plays the sound, or else the game's default one for this kind of event.
    void OnTrigger() const;

    EventTriggerType triggerType = EventTriggerType::PointerClick;
    ClipType clipType = ClipType::Fx;
};

struct SoundTriggerData final : TriggerData {
    void Describe(Fields& fields) override;
    AudioClip GetClip() const override { return clip; }

    AudioClip clip;
};

/// Answers with a random one of several sounds.
struct SoundListTriggerData final : TriggerData {
    void Describe(Fields& fields) override;
    AudioClip GetClip() const override;

    std::vector<AudioClip> clips;
};

}  // namespace hollyfen

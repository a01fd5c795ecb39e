#pragma once

#include <span>

#include "engine/audio/AudioClip.h"
#include "game/framework/sound/ClipType.h"
#include "game/framework/sound/StopAction.h"

/// Shortcuts to the audio manager. They do nothing while there is none, and nothing with an empty clip.
namespace hollyfen::AudioCommands {

void Play(const AudioClip& clip, ClipType type = ClipType::Fx, float volume = 1.0F);
void PlayLoop(const AudioClip& clip, StopAction& stop, ClipType type = ClipType::Fx, float volume = 1.0F);
void PlayRandom(std::span<const AudioClip> clips, ClipType type = ClipType::Fx, float volume = 1.0F);

}  // namespace hollyfen::AudioCommands

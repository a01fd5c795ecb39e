/*
 * Plays effects, loops and music on sources taken from the scene pool, and applies the two mute
 * switches. A taken source is listed under its kind until its push event removes it, and those
 * lists serve the effect limit, the volume and the muting. Muting effects sends their sources back
 * to the pool, while muting music only pauses it. Init restores the switches from the stored
 * settings and listens for the signals that change them.
 */
#include "game/framework/sound/AudioManager.h"

#include "core/Log.h"
#include "game/framework/Signals.h"
#include "game/framework/assets/DefaultResources.h"
#include "game/framework/pool/ScenePoolManager.h"
#include "game/framework/sound/AudioSourcePoolObject.h"
#include "platform/StoredSettings.h"

namespace hollyfen {
namespace {

AudioBus GetMixer(ClipType type) {
    const DefaultResources& defaults = DefaultResources::Instance();
    return type == ClipType::Background ? defaults.backgroundMixer : defaults.fxMixer;
}

}  // namespace

HOLLYFEN_COMPONENT(AudioManager);

AudioManager* AudioManager::Instance() {
    static const GameManagerReference<AudioManager> registered;
    return registered.Value();
}

void AudioManager::Init() {
    ManagersHolder::AddManager(*this);
    _isFxMute = StoredSettings::Current().GetInt(FxMuteKey) != 0;
    _isBgMusicMute = StoredSettings::Current().GetInt(BgMusicMuteKey) != 0;
    Signals::Subscribe<MuteBackgroundMusicSignal>(*this, &AudioManager::OnMuteMusic);
    Signals::Subscribe<MuteFxMusicSignal>(*this, &AudioManager::OnMuteFx);
}

void AudioManager::PlayLoop(const AudioClip& clip, ClipType type, StopAction& stop, float volume) {
    // A loop asked for while its kind is muted is dropped, so unmuting does not start it later.
    if (!clip || (type == ClipType::Background ? _isBgMusicMute : _isFxMute)) {
        return;
    }
    if (AudioSourcePoolObject* source = TakeSource(type)) {
        source->PlayLoop(clip, GetMixer(type), volume);
        // The holder may call its stop long after the source has gone back and been taken for
        // another sound. The wrapper makes such a late stop do nothing.
        stop.Append(source->DuringThisPlayback([source] { StopClip(*source); }));
    }
}

void AudioManager::PlayOneShot(const AudioClip& clip, ClipType type, float volume) {
    if (!clip || _isFxMute) {
        return;
    }
    // The list also counts looping effects. With 8 live sources the test 8 > 8 fails and a ninth
    // sound starts; with 9 the next one is refused.
    if (type == ClipType::Fx && std::ssize(Live(type)) > MaxFxClipCount) {
        Log::Warning("[PlayOneShot] Could not play '{}', Current FxClipsCount = {}, Max FxClipCount = {}", clip.Name(),
                     Live(type).size(), MaxFxClipCount);
    } else if (AudioSourcePoolObject* source = TakeSource(type)) {
        source->PlayOneShot(clip, GetMixer(type), volume);
    }
}

void AudioManager::PlayBackground(const AudioClip& clip, float volume) {
    // The music source is taken once and then reused, so a new piece replaces the old one on the
    // same source.
    if (!_background) {
        _background = _poolManager->Pop<AudioSourcePoolObject>(PoolKey(ClipType::Background));
        AddToList(ClipType::Background, *_background);
    }
    _background->PlayLoop(clip, GetMixer(ClipType::Background), volume);
    // Muted music is started and then paused, so that unmuting has something to resume.
    if (_isBgMusicMute) {
        _background->PlayPause();
    }
}

void AudioManager::StopClip(AudioSourcePoolObject& source) {
    source.Stop();
}

void AudioManager::SetVolume(float volume) const {
    for (const Sources& sources : _clips) {
        for (const auto& source : sources) {
            source->SetVolume(volume);
        }
    }
}

void AudioManager::OnMuteFx(const MuteFxMusicSignal& signal) {
    _isFxMute = signal.value;
    StoredSettings::Current().SetInt(FxMuteKey, _isFxMute ? 1 : 0);
    if (_isFxMute) {
        // Runs over a copy, because each push raises the event that erases the source from the
        // live list.
        for (const auto& source : Sources(Live(ClipType::Fx))) {
            source->Push();
        }
    }
}

void AudioManager::OnMuteMusic(const MuteBackgroundMusicSignal& signal) {
    _isBgMusicMute = signal.value;
    StoredSettings::Current().SetInt(BgMusicMuteKey, _isBgMusicMute ? 1 : 0);
    for (const auto& source : Live(ClipType::Background)) {
        // Paused sources stay out of the pool and in the list, where the next signal finds them.
        _isBgMusicMute ? source->PlayPause() : source->PlayUnpause();
    }
}

AudioSourcePoolObject* AudioManager::TakeSource(ClipType type) {
    auto* source = _poolManager->PopOrCreate<AudioSourcePoolObject>(PoolKey(type));
    if (source != nullptr) {
        AddToList(type, *source);
    }
    return source;
}

void AudioManager::AddToList(ClipType type, AudioSourcePoolObject& source) {
    Live(type).emplace_back(source);
    source.onPushEvent.Add(*this, [this, type, &source] {
        std::erase(Live(type), Weak(source));
        // The handler is added anew each time the source is taken, so it removes itself here;
        // otherwise handlers would pile up with reuse.
        source.onPushEvent.RemoveAll(*this);
    });
}

}  // namespace hollyfen

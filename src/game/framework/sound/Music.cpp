// The components that start the music. Only templates name them.

#include <vector>

#include "core/async/Wait.h"
#include "game/framework/Signals.h"
#include "game/framework/assets/DefaultResources.h"
#include "game/framework/sound/AudioManager.h"

namespace hollyfen {
namespace {

constexpr float MusicVolume = 0.7F;

void PlayMusic(const AudioClip& clip) {
    if (auto* audio = ManagersHolder::TryGetManager<IAudioManager>()) {
        audio->PlayBackground(clip ? clip : DefaultResources::Instance().backgroundClip, MusicVolume);
    }
}

/// Starts one piece of music a frame after its own start, if there is an audio manager by then.
class BackgroundMusic final : public Component {
public:
    void Describe(Fields& fields) override { fields("backgroundClip", backgroundClip); }

private:
    void OnStarted() override {
        CallAfter(*this, 0s, [this] { PlayMusic(backgroundClip); });
    }

    AudioClip backgroundClip;
};

/// Waits for the audio manager, starts the default music, and then follows `SwitchMusicSignal`.
class MusicSwitcher final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("audioClips", audioClips);
        fields("musicClipTest", musicClipTest);
        fields.Method("TestMusic", *this, &MusicSwitcher::TestMusic);
    }

private:
    void OnStarted() override { Begin(); }

    Task<> Begin() {
        co_await NextFrame();
        co_await WaitUntil([this] { return static_cast<bool>(_audio); });
        PlayAudioClip(MusicClip::Default);
        Signals::Subscribe<SwitchMusicSignal>(*this, &MusicSwitcher::OnMusicSwitch);
    }

    void OnMusicSwitch(const SwitchMusicSignal& signal) const { PlayAudioClip(signal.musicClip); }

    void PlayAudioClip(MusicClip music) const {
        const auto index = static_cast<std::size_t>(music);
        PlayMusic(index < audioClips.size() ? audioClips[index] : AudioClip());
    }

    void TestMusic() const { Signals::Fire(SwitchMusicSignal{musicClipTest}); }

    /// By `MusicClip`.
    std::vector<AudioClip> audioClips;
    MusicClip musicClipTest = MusicClip::Default;
    GameManagerReference<IAudioManager> _audio;
};

}  // namespace

HOLLYFEN_COMPONENT(BackgroundMusic);
HOLLYFEN_COMPONENT(MusicSwitcher);

}  // namespace hollyfen

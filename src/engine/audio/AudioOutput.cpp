#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/error.h>

#include "core/Log.h"
#include "engine/assets/Assets.h"

namespace hollyfen {
namespace {

// The form that the clips are stored in, so that loading one needs no conversion.
constexpr int SampleRate = 32000;
constexpr int Mono = 1;
constexpr int BufferSamples = 512;

constexpr float GainOf(AudioBus bus) {
    return bus == AudioBus::Music ? 0.7F : 0.9F;
}

int MixerVolume(float volume, AudioBus bus) {
    return static_cast<int>(std::lround(std::clamp(volume * GainOf(bus), 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

SDL_RWops* StreamOver(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// The open device with its decoded clips. Voices share it, so it closes only after the last of them has stopped.
class Mixer {
public:
    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    ~Mixer() {
        _chunks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mix_Chunk* Decode(const AudioClip& clip) {
        const auto [entry, isNew] = _chunks.try_emplace(clip.Name(), nullptr, &Mix_FreeChunk);
        if (isNew) {
            const std::string bytes = Assets::Current().ReadText(clip.File()).value_or("");
            entry->second.reset(Mix_LoadWAV_RW(StreamOver(bytes), 1));
            if (!entry->second) {
                Log::Error("{}: cannot be played: {}", clip.File(), Mix_GetError());
            }
        }
        return entry->second.get();
    }

    /// A channel stays with its voice after the clip has ended, so that a late pause or stop hits no other sound.
    int TakeChannel() {
        if (_freeChannels.empty()) {
            Mix_AllocateChannels(_channelCount + 1);
            return _channelCount++;
        }
        const int channel = _freeChannels.back();
        _freeChannels.pop_back();
        return channel;
    }

    void ReleaseChannel(int channel) {
        Mix_HaltChannel(channel);
        _freeChannels.push_back(channel);
    }

private:
    std::map<std::string, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> _chunks;
    std::vector<int> _freeChannels;
    int _channelCount = 0;
};

class ChannelVoice final : public Voice {
public:
    ChannelVoice(std::shared_ptr<Mixer> mixer, Mix_Chunk& chunk, AudioBus bus, float volume, bool loop)
        : _mixer(std::move(mixer)), _channel(_mixer->TakeChannel()), _bus(bus) {
        SetVolume(volume);
        Mix_PlayChannel(_channel, &chunk, loop ? -1 : 0);
    }

    ChannelVoice(const ChannelVoice&) = delete;
    ChannelVoice& operator=(const ChannelVoice&) = delete;
    ~ChannelVoice() override { _mixer->ReleaseChannel(_channel); }

    void SetPaused(bool paused) override { paused ? Mix_Pause(_channel) : Mix_Resume(_channel); }

    void SetVolume(float volume) override { Mix_Volume(_channel, MixerVolume(volume, _bus)); }

private:
    std::shared_ptr<Mixer> _mixer;
    int _channel;
    AudioBus _bus;
};

/// Loops a piece of music while decoding it, since decoding one whole would stall the game. The device has one stream.
class StreamVoice final : public Voice {
public:
    StreamVoice(std::shared_ptr<Mixer> mixer, const AudioClip& clip)
        : _mixer(std::move(mixer)), _bytes(Assets::Current().ReadText(clip.File()).value_or("")) {}

    bool Play(float volume) {
        SetVolume(volume);
        return _music && Mix_PlayMusic(_music.get(), -1) == 0;
    }

    void SetPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void SetVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume, AudioBus::Music)); }

private:
    std::shared_ptr<Mixer> _mixer;
    std::string _bytes;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _music{Mix_LoadMUS_RW(StreamOver(_bytes), 1), &Mix_FreeMusic};
};

class DeviceOutput final : public AudioOutput {
public:
    std::unique_ptr<Voice> Start(const AudioClip& clip, AudioBus bus, float volume, bool loop) override {
        if (bus == AudioBus::Music && loop && Mix_PlayingMusic() == 0) {
            if (auto stream = std::make_unique<StreamVoice>(_mixer, clip); stream->Play(volume)) {
                return stream;
            }
        }
        Mix_Chunk* chunk = _mixer->Decode(clip);
        return chunk != nullptr ? std::make_unique<ChannelVoice>(_mixer, *chunk, bus, volume, loop) : nullptr;
    }

private:
    std::shared_ptr<Mixer> _mixer = std::make_shared<Mixer>();
};

}  // namespace

namespace {

/// The sound library's own complaints, such as a machine without a sound card, go to the game's log instead of the
/// terminal.
void LogSoundLibraryMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                            const char* format, ...) {
    std::array<char, 512> text{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);  // NOLINT(clang-analyzer-valist.Uninitialized)
    va_end(arguments);
    Log::Info("ALSA: {}", text.data());
}

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    snd_lib_error_set_handler(&LogSoundLibraryMessage);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Mono, BufferSamples, nullptr, 0) == 0) {
        return std::make_unique<DeviceOutput>();
    }
    Log::Info("Playing without sound: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace hollyfen

/*
 * Checks sound names against the assets and works out how long a clip lasts from the raw bytes of
 * its Ogg file, without decoding it. `Parse` builds on `Find` and turns a name that finds nothing
 * into an error, while `Length` remembers its answers by name.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <map>

#include <fmt/core.h>

#include "core/Errors.h"
#include "engine/assets/Assets.h"

namespace hollyfen {
namespace {

// Bytes past the end count as zero, so a truncated file gives a smaller number instead of a read
// out of range. The bytes 00 7D 00 00 give 0x7D00, which is 32000.
std::uint32_t ReadLittleEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < sizeof(value) && at + index < bytes.size(); ++index) {
        value |= std::uint32_t{static_cast<unsigned char>(bytes[at + index])} << (8 * index);
    }
    return value;
}

/// The first header of an Ogg Vorbis file gives the sample rate, and the last page the number of samples.
float SecondsOf(std::string_view ogg) {
    // Counted from the packet's type byte: 7 bytes of type and "vorbis", 4 of version and 1 of
    // channel count come before the rate.
    constexpr std::size_t RateOffset = 12;
    constexpr std::size_t SampleCountOffset = 6;
    const std::size_t header = ogg.find("\x01vorbis");
    const std::size_t lastPage = ogg.rfind("OggS");
    if (header == std::string_view::npos || lastPage == std::string_view::npos) {
        return 0.0F;
    }
    const auto rate = static_cast<float>(ReadLittleEndian(ogg, header + RateOffset));
    // A rate of zero, as from a header cut short, must not be divided by. 96000 samples at a rate
    // of 32000 make 3 seconds.
    return rate > 0.0F ? static_cast<float>(ReadLittleEndian(ogg, lastPage + SampleCountOffset)) / rate : 0.0F;
}

}  // namespace

AudioClip AudioClip::Find(std::string_view name) {
    const AudioClip clip(name);
    return Assets::Current().Exists(clip.File()) ? clip : AudioClip();
}

AudioClip AudioClip::Parse(std::string_view name) {
    AudioClip clip = Find(name);
    // An empty name is no error: it stands for the clip that plays nothing.
    if (!clip && !name.empty()) {
        throw FormatError(fmt::format("There is no sound '{}'", name));
    }
    return clip;
}

std::chrono::duration<float> AudioClip::Length() const {
    // Shared by all clips and kept until the program ends. A missing file is remembered as zero
    // too, so it is not looked for again.
    static std::map<std::string, float> secondsByName;
    const auto [entry, isNew] = secondsByName.try_emplace(_name);
    if (isNew) {
        entry->second = SecondsOf(Assets::Current().ReadText(File()).value_or(""));
    }
    return std::chrono::duration<float>(entry->second);
}

}  // namespace hollyfen

#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace hollyfen {

/// A sound, by name: "ui/click" is sounds/ui/click.ogg. An empty clip plays nothing.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string_view name) : _name(name) {}

    /// Empty when there is no such sound.
    static AudioClip Find(std::string_view name);

    /// As `Find`, for templates and configurations: a name of no sound is an error.
    static AudioClip Parse(std::string_view name);

    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const AudioClip&) const = default;

    const std::string& Name() const { return _name; }
    std::string File() const { return "sounds/" + _name + ".ogg"; }

    /// Known with or without a sound device. Zero when the file is missing or broken.
    std::chrono::duration<float> Length() const;

private:
    std::string _name;
};

}  // namespace hollyfen

#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Label;

/// The strip at the top of the screen that tells the player, once for each spell of failures, that progress cannot be
/// saved and why, while the game keeps trying, and then that it is saved again. It never takes a tap.
class SaveNotice final : public Component {
public:
    /// How long the news that saving works again stays.
    static constexpr Seconds RecoveredTime = 4s;

    void Describe(Fields& fields) override;

    /// The key of the reason that a write failed with this system error.
    static const char* ReasonKey(int systemError);

private:
    void OnCreated() override { notice->SetActive(false); }
    void OnUpdate() override;
    void Show(const std::string& text, const AudioClip& sound);

    Ref<Node> notice;
    Ref<Label> message;
    AudioClip failedAudio;
    AudioClip recoveredAudio;

    bool _failing = false;
    Seconds _recoveredLeft{};
};

}  // namespace hollyfen

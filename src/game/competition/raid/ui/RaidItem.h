#pragma once

#include "core/async/Event.h"
#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class SkeletonGraphic;

/// One spot of a raid scene, which can be searched once.
class RaidItem final : public Component, public IPointerHandler {
public:
    void Describe(Fields& fields) override;

    /// Plays the search. The task ends with the arm's animation, as the outcome begins to show.
    Task<> Activate(bool success, bool money);

    /// Raised when a spot that has not been searched is touched.
    Event<Weak<RaidItem>> onItemClick;

private:
    void OnPointerDown(const PointerEvent& event) override;

    Ref<Node> defaultImage;
    Ref<Node> successImage;
    Ref<Node> failImage;
    Ref<SkeletonGraphic> arm;
    Ref<Node> particles;
    Seconds particlesInterval{};
    AudioClip searchAudio;
    AudioClip failAudio;
    AudioClip successAudio;
    AudioClip checkMarkAudio;
    bool _activated = false;
};

}  // namespace hollyfen

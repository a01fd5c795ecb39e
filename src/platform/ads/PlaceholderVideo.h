#pragma once

#include "core/async/Task.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Button;
class Image;
class Label;

/// The clip that stands in for a rewarded video. It covers the screen, counts down and can be skipped.
class PlaceholderVideo final : public Component {
public:
    /// Yields whether the player let it run to its end.
    static Task<bool> Play();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnUpdate() override;
    void End(bool watched);

    Seconds duration{5};
    Ref<Image> progress;
    Ref<Label> countdown;
    Ref<Button> skipButton;
    Seconds _elapsed{};
    Completion<bool> _ended;
};

}  // namespace hollyfen

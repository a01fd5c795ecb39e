#pragma once

#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/tween/Tween.h"
#include "game/framework/windows/AnimatedWindow.h"

namespace hollyfen {

class ChestAnimationController;

/// How large a thing is when it has flown out of a chest.
inline constexpr float OutOfChestScale = 1.25F;

/// Grows and fades in on its way between two points in world space.
Tween FlyOutOfChest(Node& item, Vec2 start, Vec2 end, Seconds duration);

/// The base of the windows in which a chest lands, opens and gives up its contents. It cannot be closed meanwhile.
class ChestWindow : public AnimatedWindow {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCloseRequested() override;

    /// Starts the show. A window that never starts it, or has no such picture, can be closed at once.
    void OpenChest(int picture);
    /// Runs as the lid begins to open.
    virtual Task<> ShowContents() = 0;

    Ref<Node> content;
    Ref<Node> startPosAnchor;
    /// The pause between two things that leave the chest.
    Seconds seconds = 0.25s;
    AudioClip cardClip;

private:
    Task<> Reveal();

    Ref<ChestAnimationController> animationController;
    Ref<Node> tapText;
    bool _animationFinished = true;
};

}  // namespace hollyfen

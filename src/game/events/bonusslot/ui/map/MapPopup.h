#pragma once

#include <vector>

#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/framework/windows/WindowAnimators.h"

namespace hollyfen {

class Image;

/// The puzzle popup's entrance and exit, and the flight of new pieces into their places.
class MapPopupAnimator final : public WindowFadeAnimator {
public:
    void Describe(Fields& fields) override;

    /// Flies a piece to each target in turn, then asks for a tap and calls back.
    void Animate(std::vector<Image*> images, Action callback);

private:
    Task<> Animated(std::vector<Image*> images, Action callback);

    /// Samples of the flying piece and of its flash, hidden in the template.
    Ref<Node> item;
    Ref<Image> fader;
    Ref<Node> tapToContinue;
    Ref<Node> content;
    AudioClip pieceAudio;
};

/// The summer photo, as far as its pieces are owned. Opened after a reward, it flies the new pieces in and cannot be
/// closed until they have landed; its close tells the quest track that the show is over.
class MapPopup final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override;
    void Init(IWindowManager& windows, const WindowArgs& args) override;

protected:
    void OnCloseRequested() override;

private:
    void OnAnimationFinished() { _canClose = true; }

    std::vector<Ref<Image>> images;
    Ref<MapPopupAnimator> popupAnimator;

    bool _animate = false;
    std::vector<int> _animateItem;
    bool _canClose = true;
};

}  // namespace hollyfen

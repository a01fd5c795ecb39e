#pragma once

#include "engine/scene/Component.h"
#include "game/common/ui/TutorialGate.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class Button;
class Label;
class PhotoManager;

/// The location screen's way into the photo chat, with a bubble that counts the unread photos.
class ChatButton final : public Component, public ITutorialGated {
public:
    void Describe(Fields& fields) override;

    /// Follows the main interface.
    void Activate(bool value);
    /// Follows the tutorial.
    void OnTutorialAllows(bool allowed) override;
    void EnableBtn(bool value) const;

private:
    void OnStarted() override;
    void OnPhotoAnimationStarted();
    void OnPhotoAnimationEnded();
    void OnPhotoCollectionUpdated() const;
    void UpdateVisibility() const;
    void UpdateBubble() const;

    /// A child, which is what gets hidden.
    Ref<Button> button;
    Ref<Node> bubble;
    Ref<Label> count;

    GameManagerReference<PhotoManager> _photos;
    bool _active = true;
    bool _activateExternal = true;
    bool _photoAnimationActive = false;
};

}  // namespace hollyfen

#pragma once

#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/scene/Component.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class Button;
class IWindowManager;
class Image;
class LocalizedText;

/// A picture tile of the album's pages: a picture that opens large, or a locked place that may count what is missing.
class CollectionImage : public Component {
public:
    void Describe(Fields& fields) override;

    /// A picture of the atlas, or else from anywhere. Only an active tile opens.
    void Init(const std::string& spriteName, bool isActive = true);
    /// A locked place, with the number still missing.
    void Init(int count);

    const Sprite& Picture() const { return _picture; }
    bool IsActive() const { return _isActive; }

    virtual void OnButtonClick();

protected:
    Ref<Image> image;
    SpriteAtlas atlas;
    std::vector<Ref<Node>> lockObjects;
    Ref<Button> button;
    std::string previewWindowName;
    OptionalRef<LocalizedText> leftText;

private:
    void SetActiveState(bool isActive);

    GameManagerReference<IWindowManager> _windowsManager;
    Sprite _picture;
    bool _isActive = false;
    bool _isBound = false;
};

/// A tile of a group of three, whose click is the group's.
class CollectionTripleImage final : public CollectionImage {
public:
    void OnButtonClick() override;

    Action onClick;
};

}  // namespace hollyfen

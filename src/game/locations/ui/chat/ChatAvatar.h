#pragma once

#include <vector>

#include "engine/draw/SpriteAtlas.h"
#include "engine/scene/Component.h"
#include "game/framework/GameManagerReference.h"
#include "game/locations/photos/ChatList.h"

namespace hollyfen {

class Button;
class Image;
class Label;

/// One chat in the chat window's list.
class ChatAvatar : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Init(const ChatContainer& container, Action onClick);
    void SetSelected(bool selected) const { selectedBg->SetActive(selected); }

protected:
    Ref<Button> onCollectionClick;

private:
    void SetMsgCount() const;
    void CheckVipStatus() const;

    OptionalRef<Image> avatar;
    SpriteAtlas avatarAtlas;
    Ref<Label> nameText;
    /// Shown while the chat has unread photos.
    std::vector<Ref<Node>> newPictureElements;
    Ref<Label> newMsgCount;
    Ref<Label> dateReceived;
    Ref<Node> selectedBg;
    /// Shown once the chat is bought.
    OptionalRef<Node> chatVipFrame;

    GameManagerReference<PhotoManager> _photos;
    ChatContainer _container;
};

}  // namespace hollyfen

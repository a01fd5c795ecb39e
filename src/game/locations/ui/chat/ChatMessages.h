#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/framework/GameManagerReference.h"

// The two rows that each photo has in the chat window.

namespace hollyfen {

class GirlPhoto;
class Label;
class PhotoManager;

/// Her line above a photo.
class ChatTextMessage final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Both are translation keys.
    void Init(std::string_view nameAlias, std::string_view alias) const;

private:
    Ref<Label> text;
    Ref<Label> girlName;
};

/// The photo itself. It clears as soon as its chat is bought.
class ChatPhotoMessage final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(std::string_view nameAlias, int messageId, bool hideSender, Action onClick);

private:
    void ShowPhoto() const;

    Ref<Label> girlName;
    Ref<GirlPhoto> photo;

    GameManagerReference<PhotoManager> _photos;
    int _messageId = 0;
    Action _onClick;
};

}  // namespace hollyfen

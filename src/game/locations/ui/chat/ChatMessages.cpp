/*
 * Fills the two kinds of row in the chat window, one with a line of text and one with a photo. The
 * photo row keeps its message id and click action, so that it can draw itself again when that
 * message is unlocked.
 */
#include "game/locations/ui/chat/ChatMessages.h"

#include <utility>

#include "engine/ui/Label.h"
#include "game/framework/Signals.h"
#include "game/locations/PhotoManager.h"
#include "game/locations/ui/chat/GirlPhoto.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(ChatTextMessage);
HOLLYFEN_COMPONENT(ChatPhotoMessage);

void ChatTextMessage::Describe(Fields& fields) {
    fields("text", text);
    fields("girlName", girlName);
}

void ChatTextMessage::Init(std::string_view nameAlias, std::string_view alias) const {
    girlName->SetText(Translate(nameAlias));
    text->SetText(Translate(alias));
}

void ChatPhotoMessage::Describe(Fields& fields) {
    fields("girlName", girlName);
    fields("photo", photo);
}

void ChatPhotoMessage::Init(std::string_view nameAlias, int messageId, bool hideSender, Action onClick) {
    _messageId = messageId;
    _onClick = std::move(onClick);
    girlName->SetText(Translate(nameAlias));
    girlName->SetActive(!hideSender);
    ShowPhoto();
    Signals::Subscribe<PhotoUnlocked>(*this, [this](const PhotoUnlocked& unlocked) {
        // The signal reaches the rows of other messages too, and each redraws only for its own id.
        if (unlocked.messageId == _messageId) {
            ShowPhoto();
        }
    });
}

void ChatPhotoMessage::ShowPhoto() const {
    // The lock state is asked for on each call, which is why a second call after the unlock shows
    // the sharp picture. It appears at once, without the padlock animation.
    photo->Init(_photos->GetMsgConfig(_messageId)->spriteName, !_photos->IsUnlocked(_messageId), _onClick, false);
}

}  // namespace hollyfen

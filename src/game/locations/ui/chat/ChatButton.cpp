/*
 * Opens the chat window and decides when its button is seen, can be pressed and shows a count. The
 * button is visible only while both the interface and the tutorial allow it, and all changes to
 * either flag go through `UpdateVisibility`. A running photo animation holds back the count and
 * the button's response until it ends.
 */
#include "game/locations/ui/chat/ChatButton.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/WindowsList.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/locations/PhotoManager.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(ChatButton);

void ChatButton::Describe(Fields& fields) {
    fields("button", button);
    fields("bubble", bubble);
    fields("count", count);
}

void ChatButton::OnStarted() {
    button->onClick.Add(*this, [] { GetManager<IWindowManager>().Open(WindowsList::ChatWindow); });
    Signals::Subscribe<PhotoCollectionUpdatedSignal>(*this, &ChatButton::OnPhotoCollectionUpdated);
    Signals::Subscribe<MessageReadSignal>(*this, &ChatButton::OnPhotoCollectionUpdated);
    Signals::Subscribe<PhotoAnimationStarted>(*this, &ChatButton::OnPhotoAnimationStarted);
    Signals::Subscribe<GiftAnimationComplete>(*this, &ChatButton::OnPhotoAnimationEnded);
    // With no messages yet this also clears `_active`, so the button stays hidden until
    // `Activate(true)` is called, which the first photo animation does.
    Activate(_active && !_photos->Messages().empty());
    UpdateBubble();
}

void ChatButton::Activate(bool value) {
    _active = value;
    UpdateVisibility();
}

void ChatButton::OnTutorialAllows(bool allowed) {
    _activateExternal = allowed;
    UpdateVisibility();
}

void ChatButton::EnableBtn(bool value) const {
    button->SetInteractable(value);
}

void ChatButton::OnPhotoAnimationStarted() {
    // The flag goes up before `Activate`, so that `UpdateVisibility` leaves the button's response
    // alone.
    _photoAnimationActive = true;
    Activate(true);
    EnableBtn(false);
}

void ChatButton::OnPhotoAnimationEnded() {
    // The flag has to drop first, or the update would skip the bubble and leave the button
    // disabled.
    _photoAnimationActive = false;
    OnPhotoCollectionUpdated();
}

void ChatButton::OnPhotoCollectionUpdated() const {
    UpdateVisibility();
    // A photo that is still in the air is counted when it lands.
    if (!_photoAnimationActive) {
        UpdateBubble();
    }
}

void ChatButton::UpdateVisibility() const {
    const bool visible = _active && _activateExternal;
    button->SetActive(visible);
    if (!_photoAnimationActive) {
        EnableBtn(visible);
    }
}

void ChatButton::UpdateBubble() const {
    // Counts the messages whose `isRead` is false: three messages with one read give 2.
    const auto unread = std::ranges::count(_photos->Messages(), false, &PhotoManager::MessageStatus::isRead);
    bubble->SetActive(unread > 0);
    count->SetText(std::to_string(unread));
}

}  // namespace hollyfen

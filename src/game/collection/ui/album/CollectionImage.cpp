/*
 * Fills an album tile either with a picture or as a locked place, and opens the picture's preview
 * on a click. Both Init overloads go through the same state switch, which stores the flag that
 * later decides whether a click counts. The derived tile keeps that check but runs its own action
 * instead of opening a window.
 */
#include "game/collection/ui/album/CollectionImage.h"

#include "core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/collection/ui/CardItem.h"
#include "game/framework/windows/IWindowManager.h"
#include "platform/translation/LocalizedText.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(CollectionImage);
HOLLYFEN_COMPONENT(CollectionTripleImage);

void CollectionImage::Describe(Fields& fields) {
    fields("image", image);
    fields("atlas", atlas);
    fields("lockObjects", lockObjects);
    fields("button", button);
    fields("previewWindowName", previewWindowName);
    fields("leftText", leftText);
}

void CollectionImage::Init(const std::string& spriteName, bool isActive) {
    if (isActive) {
        Log::Info("spriteName {}", spriteName);
        if (Sprite picture = CardItem::FindPicture(atlas, spriteName)) {
            _picture = picture;
            image->SetSprite(_picture);
        }
    }
    SetActiveState(isActive);
}

void CollectionImage::Init(int count) {
    SetActiveState(false);
    if (leftText) {
        leftText->SetKey("Right/Left", count);
        leftText->SetActive(true);
    }
}

void CollectionImage::SetActiveState(bool isActive) {
    _isActive = isActive;
    for (const Ref<Node>& lock : lockObjects) {
        lock->SetActive(!isActive);
    }
    image->SetActive(isActive);
    // Bound once, however often the tile is switched; the lambda calls the virtual method, so a
    // derived tile's override gets the click.
    if (!std::exchange(_isBound, true)) {
        button->onClick.Add(*this, [this] { OnButtonClick(); });
    }
}

void CollectionImage::OnButtonClick() {
    if (_isActive) {
        _windowsManager->Open(previewWindowName, {_picture});
    }
}

void CollectionTripleImage::OnButtonClick() {
    if (IsActive()) {
        RunIfSet(onClick);
    }
}

}  // namespace hollyfen

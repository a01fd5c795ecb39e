/*
 * Fills in one collection tile on request: its name, picture, progress and unlock condition each
 * have a setter of their own and keep no state beyond the widgets. Parts that some templates lack
 * are tested before use, while the rest must be there when their setter is called.
 */
#include "game/common/ui/CollectionItem.h"

#include <fmt/core.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/translation/LocalizedText.h"

namespace hollyfen {
namespace {

constexpr int SetsPerLocation = 3;

}  // namespace

HOLLYFEN_COMPONENT(CollectionItem);

void CollectionItem::Describe(Fields& fields) {
    fields("button", button);
    fields("opensAtKey", opensAtKey);
    fields("opensAtText", opensAtText);
    fields("avatarSprites", avatarSprites);
    fields("spriteRenderer", spriteRenderer);
    fields("progressText", progressText);
    fields("fillProgress", fillProgress);
    fields("setName", setName);
    fields("setAlternativeName", setAlternativeName);
}

void CollectionItem::SetName(const std::string& collectionName, int collectionId) const {
    // With three sets to a location and ids from 1, sets 1, 4 and 7 take the alternative label and
    // sets 2, 3 and 5 the usual one. A template without that label shows every name in `setName`.
    const bool isAlternative = setAlternativeName && (collectionId - 1) % SetsPerLocation == 0;
    setName->SetActive(!isAlternative);
    if (setAlternativeName) {
        setAlternativeName->SetActive(isAlternative);
    }
    (isAlternative ? setAlternativeName : setName)->SetKey(collectionName);
}

void CollectionItem::SetAvatar(std::string_view avatarName) const {
    spriteRenderer->SetSprite(avatarSprites.Find(avatarName));
}

void CollectionItem::SetProgress(int current, int total) const {
    progressText->SetText(fmt::format("{}/{}", current, total));
    if (fillProgress) {
        // A set with no cards leaves the bar empty instead of dividing by zero; 3 of 4 fills it to
        // 0.75.
        fillProgress->SetFillAmount(total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 0.0F);
    }
}

void CollectionItem::SetUnlockCondition(int amount) const {
    opensAtText->SetKey(opensAtKey, amount);
    opensAtText->SetActive(true);
}

void CollectionItem::OnCreated() {
    if (opensAtText) {
        opensAtText->SetActive(false);
    }
    if (button) {
        // `onItemClicked` is read at the press, so the owner may set it after the tile is created.
        button->onClick.Add(*this, [this] { RunIfSet(onItemClicked); });
    }
}

}  // namespace hollyfen

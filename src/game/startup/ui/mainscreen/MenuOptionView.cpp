/*
 * Passes what the menu sets on an entry to its image, label, translated text and button. The view
 * keeps no state of its own.
 */
#include "game/startup/ui/mainscreen/MenuOptionView.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/translation/LocalizedText.h"

namespace hollyfen {
namespace {

constexpr float DisabledTextAlpha = 0.5F;

}  // namespace

HOLLYFEN_COMPONENT(MenuOptionView);

void MenuOptionView::Describe(Fields& fields) {
    fields("icon", icon);
    fields("label", label);
    fields("localization", localization);
    fields("button", button);
}

void MenuOptionView::SetIcon(Sprite image) const {
    // An empty sprite switches the image off, leaving an entry with text alone.
    icon->SetActive(static_cast<bool>(image));
    icon->SetSprite(image);
}

void MenuOptionView::SetText(std::string term) const {
    localization->SetKey(std::move(term));
}

void MenuOptionView::AddListener(Action callback) {
    button->onClick.Add(*this, std::move(callback));
}

void MenuOptionView::SetNotificationIcon(const Prefab& badge) const {
    if (badge) {
        // The badge becomes a child of the icon's node, and a second call would add another beside
        // it.
        badge.Instantiate(icon->GetNode());
    }
}

void MenuOptionView::SetOptionEnabled(bool isEnabled) const {
    button->SetEnabled(isEnabled);
    icon->SetGrey(!isEnabled);
    // The text fades to half opacity, in step with the grey icon.
    label->SetAlpha(isEnabled ? 1.0F : DisabledTextAlpha);
}

}  // namespace hollyfen

#pragma once

#include <string>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/templates/Prefab.h"

namespace hollyfen {

class Button;
class Image;
class Label;
class LocalizedText;

/// One entry of the side menu.
class MenuOptionView final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetIcon(Sprite image) const;
    void SetText(std::string term) const;
    void AddListener(Action callback);
    /// Puts a badge on the icon, if one is given.
    void SetNotificationIcon(const Prefab& badge) const;
    /// A disabled entry is grey and takes no clicks.
    void SetOptionEnabled(bool isEnabled) const;

private:
    Ref<Image> icon;
    Ref<Label> label;
    Ref<LocalizedText> localization;
    Ref<Button> button;
};

}  // namespace hollyfen

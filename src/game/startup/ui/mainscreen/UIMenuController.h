#pragma once

#include <string>

#include "core/async/Task.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/templates/Prefab.h"
#include "engine/tween/Tween.h"

namespace hollyfen {

class Button;
class Image;
class MenuOptionView;

/// The side menu: a panel that slides in from the screen's edge. It stays shut while a spin or a reward is under way.
class UIMenuController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The menu closes after the entry's action has run.
    MenuOptionView& AddOption(std::string text, Sprite icon, Action callback, const Prefab& notificationIcon = {});

    void SetInteractable(bool isInteractable) const;
    void Show() { SetOpen(true); }
    void Hide() { SetOpen(false); }

private:
    void OnCreated() override;
    Task<> OnKeyPressed(std::string key);
    void SetOpen(bool open);
    void CheckIconsVisibility(bool open) const;
    float AbsolutePosition() const { return GetNode().Size().x / 2.0F; }

    Ref<Button> back;
    Prefab optionViewTemplate;
    Ref<Node> content;
    Ref<Button> menuButton;
    Ref<Image> menuIcon;
    Sprite normalIcon;
    Sprite activeIcon;
    OptionalRef<Node> notification;
    Seconds duration{};
    Seconds delay{};
    Ease moveEase = Ease::OutCubic;
    Seconds fadeDuration{};
    Ease fadeEase = Ease::OutQuad;
    float fadeEndValue = 1.0F;
    float fadeStartValue = 0.0F;

    Tween _sequence;
    bool _open = false;
    bool _blocker = false;
};

}  // namespace hollyfen

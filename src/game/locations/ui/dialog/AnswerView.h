#pragma once

#include <string>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Button;
class Image;
class Label;

/// One answer button of the dialog window.
class AnswerView final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetText(std::string text) const;
    void SetBackground(Sprite sprite) const;
    void SetInteractable(bool interactable) const;
    void AddListener(const Owner& owner, Action call);

private:
    void Select() const;

    Ref<Label> message;
    Ref<Button> button;
    /// What a press squeezes; the dialog scales the button itself.
    Ref<Image> background;
};

}  // namespace hollyfen

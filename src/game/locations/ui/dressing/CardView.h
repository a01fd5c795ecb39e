#pragma once

#include "core/async/Event.h"
#include "engine/audio/AudioClip.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace hollyfen {

class Button;
class Image;

/// A face-down card of the dressing reward, which sways until a tap turns it over.
class CardView final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetFrontImage(Sprite sprite) const;
    void SetInteractable(bool interactable) const;

    Tween Appear();
    Tween Disappear() const;
    /// Turns it face up.
    void Show(Seconds delay);
    Tween Fade(Seconds delay) const;

    /// It has been tapped, and begins to turn.
    Event<> onCardSelected;
    /// It lies face up.
    Event<> onCardShown;

private:
    void OnCreated() override;
    void Rotate();

    Ref<Button> button;
    Ref<Node> back;
    Ref<Node> front;
    Ref<Image> frontImage;
    AudioClip cardFlipClip;
    /// Of its entrance.
    Seconds duration = 0.3s;
    /// Of the turn.
    Ease ease = Ease::InOutSine;
    /// How many degrees it sways to either side.
    float angle = 2.0F;
    Seconds minRotationTime = 1s;
    Seconds maxRotationTime = 2s;
};

}  // namespace hollyfen

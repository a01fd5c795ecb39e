/*
 * Animates one card through its entrance, swaying, turning and fading. A tap both starts the turn
 * and raises onCardSelected, whereas a direct call to Show raises only onCardShown at its end.
 * CardsView builds on that difference.
 */
#include "game/locations/ui/dressing/CardView.h"

#include "core/math/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/PopScale.h"

namespace hollyfen {
namespace {

constexpr Seconds BackTurnTime = 0.2s;
constexpr Seconds FrontTurnTime = 0.3s;
constexpr Seconds FadeTime = 0.5s;

}  // namespace

HOLLYFEN_COMPONENT(CardView);

void CardView::Describe(Fields& fields) {
    fields("button", button);
    fields("back", back);
    fields("front", front);
    fields("frontImage", frontImage);
    fields("cardFlipClip", cardFlipClip);
    fields("duration", duration);
    fields("ease", ease);
    fields("angle", angle);
    fields("minRotationTime", minRotationTime);
    fields("maxRotationTime", maxRotationTime);
}

void CardView::OnCreated() {
    GetNode().SetScale(0.0F);
    // The front starts edge-on, with no width, so only the back can be seen until the turn.
    front->SetScale({0.0F, 1.0F});
    SetInteractable(false);
    button->onClick.Add(*this, [this] {
        Show(0s);
        onCardSelected.Raise();
    });
}

void CardView::SetFrontImage(Sprite sprite) const {
    frontImage->SetSprite(sprite);
    // An empty sprite hides the image instead of leaving a blank one.
    frontImage->SetActive(static_cast<bool>(sprite));
}

void CardView::SetInteractable(bool interactable) const {
    button->SetInteractable(interactable);
}

Tween CardView::Appear() {
    return Sequence(*this)
        .AppendCallback([this] { AudioCommands::Play(cardFlipClip); })
        .Append(PopScale(*this, PopPeak, duration * 2 / 3, duration / 3))
        .AppendCallback([this] { Rotate(); });
}

Tween CardView::Disappear() const {
    return Tween::Scale(*this, 0.0F, duration);
}

// Each card draws its own time, so that a row does not sway in step. The first swing goes from
// rest to one side; then the yoyo runs between both sides for good, from 2 to -2 degrees and back
// by default.
void CardView::Rotate() {
    const Seconds swing{
        Random::Range(static_cast<float>(minRotationTime.count()), static_cast<float>(maxRotationTime.count()))};
    Tween::Rotate(*this, angle, swing).SetEase(Ease::InOutSine).OnComplete(*this, [this, swing] {
        Tween::Rotate(*this, -angle, swing).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
    });
}

void CardView::Show(Seconds delay) {
    Sequence(*this)
        .AppendInterval(delay)
        .AppendCallback([this] { AudioCommands::Play(cardFlipClip); })
        .Append(Tween::ScaleX(*back, 0.0F, BackTurnTime).SetEase(ease))
        .Append(Tween::ScaleX(*front, 1.0F, FrontTurnTime).SetEase(ease))
        .OnComplete([this] { onCardShown.Raise(); });
}

Tween CardView::Fade(Seconds delay) const {
    return Tween::Fade(GetNode(), 0.0F, FadeTime).SetDelay(delay);
}

}  // namespace hollyfen

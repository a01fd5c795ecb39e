/*
 * Wraps one answer button whose text, background and response the dialog sets anew for each
 * question. A press runs the dialog's own action and also squeezes the background.
 */
#include "game/locations/ui/dialog/AnswerView.h"

#include <utility>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/ui/PopScale.h"

namespace hollyfen {
namespace {

constexpr float SelectScale = 0.9F;
constexpr Seconds SelectScaleDuration = 0.3s;

}  // namespace

HOLLYFEN_COMPONENT(AnswerView);

void AnswerView::Describe(Fields& fields) {
    fields("message", message);
    fields("button", button);
    fields("background", background);
}

void AnswerView::SetText(std::string text) const {
    message->SetText(std::move(text));
    // The view is reused, so whatever scale the last squeeze left on the background is undone
    // before the next answer appears.
    background->GetNode().SetScale(1.0F);
}

void AnswerView::SetBackground(Sprite sprite) const {
    background->SetSprite(sprite);
}

void AnswerView::SetInteractable(bool interactable) const {
    button->SetInteractable(interactable);
}

void AnswerView::AddListener(const Owner& owner, Action call) {
    // The first listener is tied to the caller and the second to this view. Each call adds both
    // again, so it should be made once per view, as the dialog does on creation.
    button->onClick.Add(owner, std::move(call));
    button->onClick.Add(*this, &AnswerView::Select);
}

void AnswerView::Select() const {
    PopScale(*background, SelectScale, SelectScaleDuration, PopCurve::Elastic(1.2F, 0.25F));
}

}  // namespace hollyfen

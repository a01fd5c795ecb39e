/*
 * Picks one of the messages at random when created, then stays hidden until EnableMessage hands it
 * an action for the next tap.
 */
#include "game/secretroom/teachersday/ui/GirlFinishedView.h"

#include "core/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(GirlFinishedView);

void GirlFinishedView::Describe(Fields& fields) {
    fields("messageText", messageText);
    fields("button", button);
}

void GirlFinishedView::OnCreated() {
    SetActive(false);
    messageText->SetText(Translate(Random::Pick(MessageKeys)));
    button->onClick.Add(*this, &GirlFinishedView::OnTap);
}

void GirlFinishedView::EnableMessage(Action onTap) {
    _onTap = std::move(onTap);
    SetActive(true);
}

void GirlFinishedView::OnTap() {
    SetActive(false);
    // The action is taken out before it runs, so it runs once and may itself call EnableMessage
    // again.
    RunIfSet(std::exchange(_onTap, {}));
}

}  // namespace hollyfen

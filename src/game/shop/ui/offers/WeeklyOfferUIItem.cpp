/*
 * Runs the label's countdown to the end last given. SetTime stores that end, and OnActivated tries
 * again when the button is shown, so an end set while it was hidden is not lost.
 */
#include "game/shop/ui/offers/WeeklyOfferUIItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/ui/Countdown.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(WeeklyOfferUIItem);

void WeeklyOfferUIItem::Describe(Fields& fields) {
    fields("button", button);
    fields("text", text);
}

void WeeklyOfferUIItem::OnStarted() {
    button->onClick.Add(*this, [this] {
        if (onButtonClick) {
            onButtonClick();
        }
    });
}

void WeeklyOfferUIItem::OnActivated() {
    ShowTime();
}

void WeeklyOfferUIItem::SetTime(DateTime end) {
    _wantedEnd = end;
    ShowTime();
}

void WeeklyOfferUIItem::ShowTime() {
    // Both ends start at MinValue, so a button shown before SetTime starts no countdown.
    if (!text || !GetNode().IsActiveInScene() || _wantedEnd == _end) {
        return;
    }
    _end = _wantedEnd;
    Countdown::On(*text).CountTo(_end);
}

}  // namespace hollyfen

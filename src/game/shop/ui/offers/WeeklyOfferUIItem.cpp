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

void WeeklyOfferUIItem::SetTime(DateTime end) {
    if (!text || !GetNode().IsActiveInScene() || end == _end) {
        return;
    }
    _end = end;
    Countdown::On(*text).CountTo(end);
}

}  // namespace hollyfen

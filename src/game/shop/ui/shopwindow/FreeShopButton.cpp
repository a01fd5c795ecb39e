/*
 * Moves a gift button between waiting and free: CountDown runs the label to the gift's next date,
 * its end makes the button available, and a click takes the gift and starts the next wait. Both
 * registered types share this code and differ only in the gift they pass.
 */
#include "game/shop/ui/shopwindow/FreeShopButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/ui/Countdown.h"
#include "game/common/ui/SlotAnimation.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(FreeMoneyShopButton);
HOLLYFEN_COMPONENT(FreeEnergyShopButton);

void FreeShopButton::Describe(Fields& fields) {
    fields("text", text);
    fields("rewardAnimation", rewardAnimation);
}

void FreeShopButton::OnStarted() {
    GetNode().Require<Button>().onClick.Add(*this, &FreeShopButton::OnClicked);
    CountDown();
}

void FreeShopButton::CountDown() {
    Countdown::On(*text).CountTo(_gift.NextDate(), [this] {
        Countdown::On(*text).Stop();
        _available = true;
        text->SetText(Translate(AvailableTextKey));
    });
}

void FreeShopButton::OnClicked() {
    if (!_available || !_gift.IsAvailable()) {
        return;
    }
    // Cleared before the gift is taken, so further clicks do nothing until the new countdown has
    // ended.
    _available = false;
    // Taken, so credited at once: the overlay only shows it arriving.
    const BigInteger reward = _gift.Take();
    rewardAnimation->StartAnimation({}, {}, {.amount = reward, .displayOnly = true});
    CountDown();
}

}  // namespace hollyfen

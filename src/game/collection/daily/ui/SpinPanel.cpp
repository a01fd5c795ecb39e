/*
 * Passes button clicks on as the panel's own event and controls what the panel shows. The free
 * spin's panel also switches its optional skin, and the collect panel answers its own event by
 * hiding itself and firing the signal for the prize.
 */
#include "game/collection/daily/ui/SpinPanel.h"

#include <utility>

#include "core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/DailyBonusSignals.h"
#include "game/common/ui/Countdown.h"
#include "game/framework/Signals.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(SpinPanel);
HOLLYFEN_COMPONENT(SpinForFreePanel);
HOLLYFEN_COMPONENT(CollectPanel);

void SpinPanel::Describe(Fields& fields) {
    fields("button", button);
    fields("label", label);
}

void SpinPanel::SetInteractable(bool interactable) const {
    button->SetInteractable(interactable);
}

void SpinPanel::SetText(std::string text) const {
    if (label) {
        label->SetText(std::move(text));
    } else {
        Log::Warning("[SetText] Component label is NULL");
    }
}

Countdown* SpinPanel::Timer() const {
    return label ? &Countdown::On(*label) : nullptr;
}

void SpinPanel::OnCreated() {
    button->onClick.Add(*this, [this] { onButtonClicked.Raise(); });
}

void SpinForFreePanel::Describe(Fields& fields) {
    SpinPanel::Describe(fields);
    fields("skin", skin);
}

void SpinForFreePanel::Show(bool shown) const {
    SpinPanel::Show(shown);
    if (skin) {
        skin->SetActive(shown);
    }
}

void CollectPanel::OnCreated() {
    // The base wires the button to onButtonClicked; without this call a click would not reach the
    // handler below.
    SpinPanel::OnCreated();
    onButtonClicked.Add(*this, [this] {
        Show(false);
        Signals::Fire<DailyBonusRewardCollectedSignal>();
    });
}

}  // namespace hollyfen

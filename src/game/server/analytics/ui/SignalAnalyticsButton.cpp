/*
 * Holds its node's button weakly from the start, so OnDestroyed clears the click listeners only if
 * the button is still there.
 */
#include "game/server/analytics/ui/SignalAnalyticsButton.h"

#include "engine/ui/Button.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(SignalAnalyticsButton);

void SignalAnalyticsButton::OnStarted() {
    _button = GetNode().Require<Button>();
}

void SignalAnalyticsButton::OnDestroyed() {
    if (_button) {
        _button->onClick.Clear();
    }
}

void SignalAnalyticsButton::Describe(Fields& fields) {
    fields("eventName", eventName);
}

}  // namespace hollyfen

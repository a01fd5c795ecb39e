/*
 * Hooks the button's click at the start, so the node must have a Button. Each click looks the hub
 * up anew, and one that finds no hub is ignored. The event is addressed to the Custom system
 * alone.
 */
#include "game/server/analytics/ui/ButtonClickAnalytics.h"

#include "engine/ui/Button.h"
#include "game/server/analytics/AnalyticsManager.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(ButtonClickAnalytics);

void ButtonClickAnalytics::OnStarted() {
    GetNode().Require<Button>().onClick.Add(*this, &ButtonClickAnalytics::ReportClick);
}

void ButtonClickAnalytics::ReportClick() const {
    if (const auto* hub = ManagersHolder::TryGetManager<AnalyticsManager>()) {
        hub->SendCustomEvent("buttonClickEvent", {{"name", btnName}}, {AnalyticSystemName::Custom});
    }
}

void ButtonClickAnalytics::Describe(Fields& fields) {
    fields("btnName", btnName);
}

}  // namespace hollyfen

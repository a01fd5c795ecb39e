#include "game/common/SessionPopups.h"
#include "game/events/HalloweenManager.h"
#include "game/events/SlotEventsManager.h"

namespace hollyfen {
namespace {

constexpr std::string_view HalloweenEventWindow = "HalloweenEventWindow";

/// The running slot event's own window, once the event may show itself.
const SessionPopups::Window slotEvent(SessionPopup::SlotEvent, []() -> std::optional<std::string> {
    const auto* events = ManagersHolder::TryGetManager<SlotEventsManager>();
    if (events == nullptr || !events->CanShowWindow() || events->CurrentEventConfig() == nullptr) {
        return std::nullopt;
    }
    return events->CurrentEventConfig()->windowId;
});

/// The masquerade's window, while it runs.
const SessionPopups::Window masquerade(SessionPopup::Masquerade, []() -> std::optional<std::string> {
    auto* halloween = ManagersHolder::TryGetManager<HalloweenManager>();
    if (halloween == nullptr || !halloween->IsActive()) {
        return std::nullopt;
    }
    return std::string(HalloweenEventWindow);
});

}  // namespace
}  // namespace hollyfen

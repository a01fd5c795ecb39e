#include "game/collection/mail/MessageManager.h"
#include "game/common/SessionPopups.h"

namespace hollyfen {
namespace {

constexpr std::string_view MailWindow = "MailWindow";

/// The mail, while a letter is unread.
const SessionPopups::Window mail(SessionPopup::Mail, []() -> std::optional<std::string> {
    const auto* messages = ManagersHolder::TryGetManager<MessageManager>();
    if (messages == nullptr || !messages->UnreadMailAvailable()) {
        return std::nullopt;
    }
    return std::string(MailWindow);
});

}  // namespace
}  // namespace hollyfen

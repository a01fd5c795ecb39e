#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/async/Task.h"
#include "game/framework/windows/WindowArgs.h"

namespace hollyfen {

/// The places in the popups at the start of a session that other features fill. The shop's offer bar runs the popups
/// and keeps their order: after its own offers, the slot event; once the tutorial is completed and while the server is
/// connected, the tournament and the hack attack, then the mail; the quiz's chest; and last, in the closing sequence,
/// the masquerade.
enum class SessionPopup { SlotEvent, Tournament, HackAttack, Mail, QuizChest, Masquerade };

/// What fills each place. The feature registers its own from its files, with an entry at namespace scope: either the
/// window that is due, or a show of its own. A place that nothing fills, as when its feature is not built, is passed
/// over.
class SessionPopups {
public:
    /// The window due now, if any; it opens with no arguments.
    using DueWindow = std::function<std::optional<std::string>()>;
    /// Opens the feature's windows one after another, and ends once the last has closed.
    using Show = std::function<Task<>()>;

    class Window {
    public:
        Window(SessionPopup place, DueWindow due);
    };

    class Entry {
    public:
        Entry(SessionPopup place, Show show);
    };

    SessionPopups() = delete;

    /// Shows what fills the place, and ends once it has closed; at once when nothing is due.
    static Task<> Run(SessionPopup place);
    /// The window registered for the place that is due now and shipped, for a sequence of windows.
    static std::optional<std::string> Due(SessionPopup place);

    /// Opens a window and waits until it closes, unless its template has not shipped yet, as the windows of features
    /// that come later have not.
    static Task<> ShowIfShipped(std::string_view windowKey, WindowArgs args = {});
};

}  // namespace hollyfen

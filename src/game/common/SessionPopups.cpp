/*
 * Maps each popup place to what fills it: a function that names the due window, or a show that
 * runs by itself. `Run` plays either kind, while `Due` only reports a window and opens nothing.
 * Both pass over a window that has not shipped.
 */
#include "game/common/SessionPopups.h"

#include <map>
#include <utility>

#include "game/framework/windows/TaskUtils.h"
#include "game/framework/windows/WindowsManager.h"

namespace hollyfen {
namespace {

struct Filled {
    SessionPopups::DueWindow due;
    SessionPopups::Show show;
};

std::map<SessionPopup, Filled>& Places() {
    static std::map<SessionPopup, Filled> places;
    return places;
}

}  // namespace

SessionPopups::Window::Window(SessionPopup place, DueWindow due) {
    // Exactly one of the two members is set by each kind of entry. A later registration for the
    // same place replaces the earlier one.
    Places()[place] = {std::move(due), nullptr};
}

SessionPopups::Entry::Entry(SessionPopup place, Show show) {
    Places()[place] = {nullptr, std::move(show)};
}

Task<> SessionPopups::Run(SessionPopup place) {
    const auto found = Places().find(place);
    if (found == Places().end()) {
        co_return;
    }
    if (found->second.show) {
        co_await found->second.show();
    } else if (const auto window = found->second.due()) {
        // `window` lives in this coroutine's frame, so the view of its text stays valid until the
        // window has closed.
        co_await ShowIfShipped(*window);
    }
}

std::optional<std::string> SessionPopups::Due(SessionPopup place) {
    const auto found = Places().find(place);
    // A place filled by a show has an empty `due`, and calling that would throw.
    if (found == Places().end() || !found->second.due) {
        return std::nullopt;
    }
    auto window = found->second.due();
    return window && IsWindowShipped(*window) ? window : std::nullopt;
}

Task<> SessionPopups::ShowIfShipped(std::string_view windowKey, WindowArgs args) {
    if (IsWindowShipped(windowKey)) {
        co_await ShowWindow(windowKey, std::move(args));
    }
}

}  // namespace hollyfen

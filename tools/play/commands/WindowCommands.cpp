/*
 * Opens and closes the game's windows for a script, and waits until they have come or gone. The
 * waits rest on two questions to the window manager: whether a window is open, and whether its
 * content is built as well. Once a window is built, a fixed time passes before the next command,
 * so that it acts on a window at rest.
 */
#include "core/text/Strings.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/windows/WindowsManager.h"
#include "play/PlayCommand.h"
#include "play/PlaySession.h"

namespace hollyfen {
namespace {

/// Long enough for any window's entrance.
constexpr Seconds EntranceTime = 0.6s;

// Without a window manager each window counts as closed, so waiting for a close ends at once and
// waiting for an opening goes on.
bool IsOpen(const std::string& key) {
    const auto* windows = ManagersHolder::TryGetManager<IWindowManager>();
    return windows != nullptr && windows->IsOpen(key);
}

/// Open and built: with the workers on their threads, a window may wait some frames for what it shows.
bool IsBuilt(const std::string& key) {
    // IsBuilt is asked of the concrete WindowsManager; with another implementation, being open has
    // to be enough.
    const auto* windows = dynamic_cast<const WindowsManager*>(ManagersHolder::TryGetManager<IWindowManager>());
    return windows != nullptr ? windows->IsBuilt(key) : IsOpen(key);
}

// Tries a number first, then a flag, and keeps anything else as text: "12" becomes an integer,
// "true" a bool, and "gold" stays a word.
WindowArgs::Argument ToArgument(const std::string& word) {
    if (const auto number = TryParseInt(word)) {
        return *number;
    }
    if (word == "true" || word == "false") {
        return word == "true";
    }
    return word;
}

void Open(PlaySession& session, PlayArguments& arguments) {
    const std::string key = arguments.Word();
    std::vector<WindowArgs::Argument> values;
    while (!arguments.IsEmpty()) {
        values.push_back(ToArgument(arguments.Word()));
    }
    GetManager<IWindowManager>().Open(key, WindowArgs::FromList(std::move(values)));
    // The second condition ends the wait early for a window that closes before it is built, which
    // would otherwise run into the time limit.
    session.Until("that window to be built", [&] { return IsBuilt(key) || !IsOpen(key); });
    session.Wait(EntranceTime);
    // Checked after the entrance, so a window that closes itself while entering is reported too.
    if (!IsOpen(key)) {
        throw Error("the window did not stay open");
    }
}

void Close(PlaySession& session, PlayArguments& arguments) {
    GetManager<IWindowManager>().CloseAndRestoreMainUI(arguments.Word());
    session.Step();
}

void UntilOpen(PlaySession& session, PlayArguments& arguments) {
    const std::string key = arguments.Word();
    session.Until("that window", [&] { return IsBuilt(key); });
    session.Wait(EntranceTime);
}

void UntilClosed(PlaySession& session, PlayArguments& arguments) {
    const std::string key = arguments.Word();
    session.Until("that window to close", [&] { return !IsOpen(key); });
}

const PlayCommands commands{
    {"open", "KEY [ARGUMENT...]", "opens a window, with whole numbers, flags and words, and lets it enter", Open},
    {"close", "KEY", "removes a window", Close},
    {"until open", "KEY", "steps until the window is open and has entered", UntilOpen},
    {"until closed", "KEY", "steps until it is gone", UntilClosed},
};

}  // namespace
}  // namespace hollyfen

/*
 * Gives window openings and tasks a common form that reports its end through a callback, and
 * converts between commands and tasks in both directions.
 */
#include "game/framework/windows/Commands.h"

#include "core/async/Wait.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/IWindowManager.h"

namespace hollyfen {

void CommandShowWindow::Execute(Action callback) {
    const auto onWindowClosed = [this, callback = std::move(callback)](const WindowClosedSignal& signal) {
        if (signal.windowKey == _windowId) {
            Signals::Unsubscribe<WindowClosedSignal>(*this);
            RunIfSet(callback);
        }
    };
    // Subscribing comes before opening, so that no closing of this window can slip by unheard.
    Signals::Subscribe<WindowClosedSignal>(*this, onWindowClosed);
    GetManager<IWindowManager>().Open(_windowId, _args);
}

Task<> TaskCommand::Await(Action callback) {
    co_await _task;
    RunIfSet(callback);
}

Task<> CommandExtensions::GetAwaiter(ICommand& command) {
    // This function returns the wait without suspending, so its locals are gone while the command
    // still runs. The callback and the wait therefore share ownership of the flag.
    const auto completed = std::make_shared<bool>(false);
    command.Execute([completed] { *completed = true; });
    return WaitUntil([completed] { return *completed; });
}

std::unique_ptr<ICommand> CommandExtensions::ToCommand(Task<> task) {
    return std::make_unique<TaskCommand>(std::move(task));
}

}  // namespace hollyfen

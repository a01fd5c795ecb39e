#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/async/Task.h"
#include "game/framework/windows/WindowArgs.h"

namespace hollyfen {

/// Work that calls back once when it is over, unless the command has been destroyed by then.
class ICommand : public Owner {
public:
    virtual void Execute(Action callback) = 0;
};

/// Opens a window, and is over when that window has closed.
class CommandShowWindow final : public ICommand {
public:
    CommandShowWindow(std::string_view windowId, WindowArgs args) : _windowId(windowId), _args(std::move(args)) {}

    void Execute(Action callback) override;

private:
    std::string _windowId;
    WindowArgs _args;
};

/// Is over when its task is.
class TaskCommand final : public ICommand {
public:
    explicit TaskCommand(Task<> task) : _task(std::move(task)) {}

    void Execute(Action callback) override { Await(std::move(callback)); }

private:
    Task<> Await(Action callback);

    Task<> _task;
};

namespace CommandExtensions {

/// Executes a command, which must outlive the task. It ends at once when the command calls back at once, and otherwise
/// in the frame that notices the callback.
Task<> GetAwaiter(ICommand& command);

std::unique_ptr<ICommand> ToCommand(Task<> task);

}  // namespace CommandExtensions
}  // namespace hollyfen

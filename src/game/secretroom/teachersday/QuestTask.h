#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/async/Owner.h"
#include "game/secretroom/teachersday/TaskConfig.h"

namespace hollyfen {

/// One entry of the quest board.
struct TaskData {
    std::string name;
    int progress = 0;

    void Describe(Fields& fields);
};

/// One kind of task. It lasts for the whole run, and counts only while it serves an entry of the board.
class QuestTask final : public Owner {
public:
    QuestTask(std::string name, TaskConfig::Description config, int reward, std::function<bool()> condition);

    const std::string& Name() const { return _name; }
    const TaskConfig::Description& Config() const { return _config; }
    int Reward() const { return _reward; }

    /// Whether this kind may be on the board now.
    bool Condition() const { return !_condition || _condition(); }

    void Register(std::shared_ptr<TaskData> entry) { _taskData = std::move(entry); }
    void Unregister() { _taskData = nullptr; }
    bool IsOnBoard() const { return _taskData != nullptr; }

    int Amount() const { return _taskData ? _taskData->progress : 0; }
    bool Completed() const { return Amount() >= _config.maxAmount; }
    /// Announces nothing, and works on a completed task too.
    void SetAmount(int amount) const;
    /// Counts and announces a step, which may overshoot the goal.
    void AddAmount(int delta) const;

private:
    std::string _name;
    TaskConfig::Description _config;
    int _reward;
    std::function<bool()> _condition;
    std::shared_ptr<TaskData> _taskData;
};

struct ProgressData {
    int oldAmount = 0;
    int newAmount = 0;
    const QuestTask* task = nullptr;
};

/// A task on the board has counted a step.
struct TaskUpdatedSignal {
    ProgressData progressData;
};

}  // namespace hollyfen

/*
 * Counts a task's progress directly in the board entry it is registered with, so whoever shares
 * the entry sees each step.
 */
#include "game/secretroom/teachersday/QuestTask.h"

#include "game/framework/Signals.h"

namespace hollyfen {

QuestTask::QuestTask(std::string name, TaskConfig::Description config, int reward, std::function<bool()> condition)
    : _name(std::move(name)), _config(std::move(config)), _reward(reward), _condition(std::move(condition)) {}

void QuestTask::SetAmount(int amount) const {
    if (IsOnBoard()) {
        _taskData->progress = amount;
    }
}

void QuestTask::AddAmount(int delta) const {
    // With a goal of 5, a step of 3 at amount 4 ends at 7, and later steps are ignored without a
    // signal.
    if (!IsOnBoard() || Completed()) {
        return;
    }
    const ProgressData step{.oldAmount = Amount(), .newAmount = Amount() + delta, .task = this};
    SetAmount(step.newAmount);
    Signals::Fire(TaskUpdatedSignal{step});
}

void TaskData::Describe(Fields& fields) {
    fields("name", name);
    fields("progress", progress);
}

}  // namespace hollyfen

/*
 * Runs the quest board over a set of task kinds that are built once from the configuration. Each
 * board entry is shared by the active list and the kind that counts into it. A board is drawn once
 * per reset; after that, collecting a reward or losing a condition swaps single entries. Two flags
 * in the data storage, apart from the save container, remember that the board was drawn and that
 * the hard task was dealt.
 */
#include "game/secretroom/teachersday/TaskManager.h"

#include <algorithm>
#include <array>

#include "core/Log.h"
#include "core/math/Random.h"
#include "game/common/TavelWallet.h"
#include "game/framework/DataStorage.h"
#include "game/secretroom/teachersday/TaskKinds.h"

namespace hollyfen {
namespace {

const ClassEntry savedClasses[] = {
    SavedClass<TaskManager::SaveContainer>("Tasks.TaskManager+SaveContainer"),
    SavedClass<TaskData>("Tasks.TaskData"),
};

constexpr std::string_view BoardDrawnKey = "ResetTasks";
constexpr std::string_view HardTaskDealtKey = "FirstEasyTask";

// No hard task is in a new board; one can come only as a replacement.
constexpr std::array NewBoard{TaskConfig::Easy, TaskConfig::Easy, TaskConfig::Medium, TaskConfig::Medium};

}  // namespace

TaskManager::TaskManager(const std::optional<TaskConfig>& config, const std::shared_ptr<SaveContainer>& save) {
    // Kinds come first, since restoring looks up each saved name among them. Without a
    // configuration no saved entry finds its kind, and the board stays empty.
    if (config) {
        AddKinds(*config);
    }
    if (save) {
        Restore(save->activeTasks);
    }
}

void TaskManager::AddKinds(const TaskConfig& config) {
    for (const auto& [name, description] : config.tasks) {
        // The configuration's check has left only the tasks with a reward.
        const auto difficulty = static_cast<std::size_t>(description.difficulty);
        if (difficulty >= config.rewards.size()) {
            Log::Error("[TaskManager] TaskConfig.json: tasks.{}.difficulty is {}, and rewards has none for it", name,
                       description.difficulty);
        } else if (auto task = CreateQuestTask(name, description, config.rewards[difficulty])) {
            _tasks.push_back(std::move(task));
        } else {
            Log::Error("[TaskManager] TaskConfig.json: tasks.{} is no kind of task that the game knows", name);
        }
    }
}

void TaskManager::Restore(const Board& entries) {
    for (const auto& entry : entries) {
        if (QuestTask* task = FindTask(entry->name)) {
            // The condition is not asked here, so an entry whose condition has lapsed returns with
            // its progress and waits for `UpdateTasks`.
            PutOnBoard(*task, entry->progress);
        } else {
            Log::Warning("[TaskManager] Saved task '{}' is no longer configured", entry->name);
        }
    }
}

QuestTask* TaskManager::FindTask(std::string_view name) const {
    const auto found = std::ranges::find_if(_tasks, [name](const auto& task) { return task->Name() == name; });
    return found == _tasks.end() ? nullptr : found->get();
}

void TaskManager::RegisterTasks() {
    if (_dataStorage->TryGetData(BoardDrawnKey, false)) {
        return;
    }
    _dataStorage->PutData(BoardDrawnKey, true);
    ClearBoard();
    for (const int difficulty : NewBoard) {
        // Each pick goes on the board before the next draw, so no kind is drawn twice. A
        // difficulty without candidates leaves its place out: one easy and two medium kinds give
        // three entries, not four.
        if (const auto candidates = Candidates(difficulty); !candidates.empty()) {
            PutOnBoard(*Random::Pick(candidates));
        }
    }
}

std::shared_ptr<TaskData> TaskManager::CollectReward(const std::shared_ptr<TaskData>& entry) {
    // Compares pointers, not names, so an entry already paid is refused even when its kind has
    // come back with a new entry.
    if (std::ranges::find(_activeTasks, entry) == _activeTasks.end()) {
        return nullptr;
    }
    QuestTask& task = *FindTask(entry->name);
    _wallet->Increase(TavelCurrencyType::TeachersDayCoins, task.Reward());
    return ReplaceQuest(task);
}

void TaskManager::UpdateTasks() {
    // Walks a copy because `ReplaceQuest` erases from and appends to the active list. Replacements
    // are not visited in the same pass.
    for (const auto& entry : Board(_activeTasks)) {
        QuestTask& task = *FindTask(entry->name);
        if (!task.Condition()) {
            ReplaceQuest(task);
        }
    }
}

void TaskManager::Reset() {
    // Leaves the board empty until `RegisterTasks` draws again, which the cleared flag allows.
    ClearBoard();
    _dataStorage->PutData(HardTaskDealtKey, false);
    _dataStorage->PutData(BoardDrawnKey, false);
}

std::vector<QuestTask*> TaskManager::Candidates(int difficulty) const {
    std::vector<QuestTask*> candidates;
    for (const auto& task : _tasks) {
        if (task->Config().difficulty == difficulty && !task->IsOnBoard() && task->Condition()) {
            candidates.push_back(task.get());
        }
    }
    return candidates;
}

std::shared_ptr<TaskData> TaskManager::PutOnBoard(QuestTask& task, int progress) {
    auto entry = std::make_shared<TaskData>(TaskData{task.Name(), progress});
    _activeTasks.push_back(entry);
    task.Register(entry);
    return entry;
}

std::shared_ptr<TaskData> TaskManager::ReplaceQuest(QuestTask& task) {
    int difficulty = task.Config().difficulty;
    // The first easy task replaced after a reset is followed by a hard one, and later easy ones by
    // easy ones. The flag is set even when no hard kind is available, and the easy task then
    // starts over.
    if (difficulty == TaskConfig::Easy && !_dataStorage->TryGetData(HardTaskDealtKey, false)) {
        _dataStorage->PutData(HardTaskDealtKey, true);
        difficulty = TaskConfig::Hard;
    }
    // Drawn while the old kind is still on the board, so that it follows itself only when nothing else can.
    const auto candidates = Candidates(difficulty);
    // The old entry must go before the new one is added: when a kind follows itself, the reverse
    // order would unregister it and erase the new entry, which has the same name.
    task.Unregister();
    std::erase_if(_activeTasks, [&task](const auto& entry) { return entry->name == task.Name(); });
    return PutOnBoard(candidates.empty() ? task : *Random::Pick(candidates));
}

void TaskManager::ClearBoard() {
    // Without this, the kinds would go on counting into entries no longer on the board and would
    // be passed over as candidates.
    for (const auto& task : _tasks) {
        task->Unregister();
    }
    _activeTasks.clear();
}

std::shared_ptr<Record> TaskManager::GetSaveContainer() {
    auto save = std::make_shared<SaveContainer>();
    // The list is copied but its entries are shared, so later progress shows in this container
    // too.
    save->activeTasks = _activeTasks;
    return save;
}

void TaskManager::SaveContainer::Describe(Fields& fields) {
    fields("activeTasks", activeTasks);
}

}  // namespace hollyfen

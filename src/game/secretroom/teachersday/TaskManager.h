#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/framework/GameManagerReference.h"
#include "game/framework/ISaveable.h"
#include "game/secretroom/teachersday/QuestTask.h"

namespace hollyfen {

class DataStorage;
class TavelWallet;

/// The quest board of the teachers' day: draws its four tasks, pays them, and replaces each with another.
class TaskManager final : public IGameManager, public ISaveable {
public:
    using Board = std::vector<std::shared_ptr<TaskData>>;

    struct SaveContainer final : Record {
        Board activeTasks;

        void Describe(Fields& fields) override;
    };

    TaskManager(const std::optional<TaskConfig>& config, const std::shared_ptr<SaveContainer>& save);

    const std::vector<std::unique_ptr<QuestTask>>& Tasks() const { return _tasks; }
    /// The kind of that name, or null. Every entry of the board has one.
    QuestTask* FindTask(std::string_view name) const;
    /// In the order of drawing.
    const Board& ActiveTasks() const { return _activeTasks; }

    /// Draws a board, unless one has been drawn since the last reset.
    void RegisterTasks();
    /// Pays an entry and returns its replacement; null for an entry that has left the board.
    std::shared_ptr<TaskData> CollectReward(const std::shared_ptr<TaskData>& entry);
    /// Replaces the entries whose kind may no longer be on the board.
    void UpdateTasks();
    void Reset();

    std::shared_ptr<Record> GetSaveContainer() override;

private:
    void AddKinds(const TaskConfig& config);
    void Restore(const Board& entries);
    std::vector<QuestTask*> Candidates(int difficulty) const;
    std::shared_ptr<TaskData> PutOnBoard(QuestTask& task, int progress = 0);
    std::shared_ptr<TaskData> ReplaceQuest(QuestTask& task);
    void ClearBoard();

    std::vector<std::unique_ptr<QuestTask>> _tasks;
    Board _activeTasks;
    GameManagerReference<DataStorage> _dataStorage;
    GameManagerReference<TavelWallet> _wallet;
};

}  // namespace hollyfen

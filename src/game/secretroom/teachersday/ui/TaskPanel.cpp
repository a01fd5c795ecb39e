#include <algorithm>
#include <memory>
#include <vector>

#include "engine/templates/Prefab.h"
#include "game/framework/GameManagerReference.h"
#include "game/secretroom/teachersday/QuestTask.h"
#include "game/secretroom/teachersday/TaskManager.h"
#include "game/secretroom/teachersday/ui/TaskItem.h"
#include "game/secretroom/teachersday/ui/TaskItemAnimator.h"
#include "game/secretroom/teachersday/ui/TeachersDayWindowPage.h"

namespace hollyfen {
namespace {

/// The quest board: the four tasks of the week, easy ones first. A collected task pays at once and makes way for
/// the next, which slides into its place.
class TaskPanel final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("itemTemplate", itemTemplate);
        fields("items", items);
        fields("itemRoot", itemRoot);
        fields.Method("CompleteTask", *this, &TaskPanel::CompleteTask);
        fields.Method("Reset", *this, &TaskPanel::Reset);
    }

    void OnStarted() override {
        _tasks->RegisterTasks();
        std::vector<std::shared_ptr<TaskData>> board = _tasks->ActiveTasks();
        std::ranges::stable_sort(board, {},
                                 [this](const std::shared_ptr<TaskData>& entry) { return Difficulty(entry); });
        for (std::size_t slot = 0; slot < items.size(); ++slot) {
            const QuestTask* task = slot < board.size() ? _tasks->FindTask(board[slot]->name) : nullptr;
            items[slot]->SetActive(task != nullptr);
            if (task != nullptr) {
                Bind(*items[slot], board[slot], *task);
            }
        }
    }

    /// For trying the board out: every task done.
    void CompleteTask() const {
        for (const auto& entry : _tasks->ActiveTasks()) {
            entry->progress = DoneProgress;
        }
    }

    void Reset() const { _tasks->Reset(); }

private:
    static constexpr int DoneProgress = 1000;

    int Difficulty(const std::shared_ptr<TaskData>& entry) const {
        const QuestTask* task = _tasks->FindTask(entry->name);
        return task != nullptr ? task->Config().difficulty : 0;
    }

    void Bind(TaskItem& item, const std::shared_ptr<TaskData>& entry, const QuestTask& task) {
        item.Init(task);
        item.CollectCallback = [this, entry, &item](Sprite back) {
            Collect(entry, item.GetNode().WorldPosition(), back);
        };
    }

    void Collect(const std::shared_ptr<TaskData>& entry, Vec2 where, Sprite back) {
        const std::shared_ptr<TaskData> next = _tasks->CollectReward(entry);
        const QuestTask* task = next != nullptr ? _tasks->FindTask(next->name) : nullptr;
        if (task == nullptr) {
            return;
        }
        auto& item = itemTemplate.Instantiate<TaskItem>(*itemRoot);
        item.GetNode().SetWorldPosition(where);
        item.GetNode().SetRotation(0.0F);
        Bind(item, next, *task);
        item.Animator().Appear();
        item.SetBackSprite(back);
    }

    Prefab itemTemplate;
    std::vector<Ref<TaskItem>> items;
    Ref<Node> itemRoot;

    GameManagerReference<TaskManager> _tasks;
};

/// The quest page of the teachers' day window. Its board, some 150 nodes, is built only once it is wanted, so that a
/// window that opens on the wheel does not build it in its first frame.
class TeachersQuestPage final : public TeachersDayWindowPage {
public:
    void Describe(Fields& fields) override { fields("board", board); }

    void Prepare() override {
        if (!_built) {
            _built = true;
            board.Instantiate(GetNode()).SetName("board");
        }
    }

private:
    Prefab board;
    bool _built = false;
};

}  // namespace

HOLLYFEN_COMPONENT(TaskPanel);
HOLLYFEN_COMPONENT(TeachersQuestPage);

}  // namespace hollyfen

#include <algorithm>

#include "core/async/Wait.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/common/SlotSignals.h"
#include "game/common/WindowsList.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/WindowsManager.h"
#include "game/secretroom/SecretRoomManager.h"
#include "game/secretroom/teachersday/QuestTask.h"
#include "game/secretroom/teachersday/TaskManager.h"

namespace hollyfen {
namespace {

/// Opens the teachers' day from wherever a screen places it, while the room is open to the player. Its badge says
/// that a task on the board is done. It waits a moment after each spin, so that a tap meant for the slot is not taken.
class TeacherQuestButton final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("button", button);
        fields("notification", notification);
    }

    void OnCreated() override {
        button->onClick.Add(*this, &TeacherQuestButton::OnClick);
        Signals::Subscribe<SlotMachineStateSignal>(*this, &TeacherQuestButton::OnSlotState);
        Signals::Subscribe<TaskUpdatedSignal>(*this, [this](const TaskUpdatedSignal& update) {
            if (notification && update.progressData.task != nullptr) {
                notification->SetActive(update.progressData.task->Completed());
            }
        });
        CallEveryFrame(*this, [this] { Refresh(); });
        Refresh();
    }

private:
    static constexpr Seconds IdleWait = 1s;

    void Refresh() const {
        button->SetActive(_room && _room->RoomAvailable());
        if (notification) {
            notification->SetActive(_tasks && std::ranges::any_of(_tasks->ActiveTasks(), [this](const auto& entry) {
                                        const QuestTask* task = _tasks->FindTask(entry->name);
                                        return task != nullptr && task->Completed();
                                    }));
        }
    }

    void OnSlotState(const SlotMachineStateSignal& state) {
        _wait.Kill();
        if (state.currentState != SlotMachineState::Idle) {
            _clickable = false;
        } else {
            _wait = Tween::Progress(*this, IdleWait, [](float) {}).OnComplete(*this, [this] { _clickable = true; });
        }
    }

    void OnClick() {
        if (_clickable) {
            GetManager<IWindowManager>().Open(WindowsList::TeachersDayWindow);
        }
    }

    Ref<Button> button;
    OptionalRef<Node> notification;

    GameManagerReference<SecretRoomManager> _room;
    GameManagerReference<TaskManager> _tasks;
    bool _clickable = true;
    Tween _wait;
};

}  // namespace

HOLLYFEN_COMPONENT(TeacherQuestButton);

}  // namespace hollyfen

/*
 * Shows task progress as a toast that waits off its resting place and is moved by tweens. Each
 * update signal stops the running show and starts a new one with its own old and new amounts, so
 * quick steps replace each other and do not queue.
 */
#include <algorithm>

#include "core/text/Format.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/framework/Signals.h"
#include "game/secretroom/teachersday/QuestTask.h"
#include "game/secretroom/teachersday/ui/TaskItem.h"

namespace hollyfen {
namespace {

/// The toast that drops in whenever a task on the board counts a step, counts up to the new amount, and goes.
class ProgressTask final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("progressText", progressText);
        fields("icon", icon);
        fields("slider", slider);
    }

    void OnCreated() override {
        // The resting place must be read before the node is moved, as both ends of the animation
        // come from it.
        _home = GetNode().Position();
        _start = _home + Vec2{0.0F, Drop};
        GetNode().SetPosition(_start);
        Signals::Subscribe<TaskUpdatedSignal>(*this, &ProgressTask::OnTaskUpdated);
    }

private:
    static constexpr float Drop = 300.0F;

    void OnTaskUpdated(const TaskUpdatedSignal& update) {
        const QuestTask* task = update.progressData.task;
        if (task == nullptr) {
            return;
        }
        // The old sequence has to stop first, or two would move the same node and write the same
        // label.
        _show.Kill();
        icon->SetSprite(Sprite::Find(task->Config().spriteAlias));
        const int from = update.progressData.oldAmount;
        const int to = update.progressData.newAmount;
        Show(*task, from);
        Sequence show(*this);
        show.Append(Tween::Move(*this, _home, 0.3s).SetEase(Ease::InOutSine))
            .Join(Tween::Progress(
                      *this, 0.75s,
                      [this, task, from, to](float progress) {
                          // Going from 3 to 7, a progress of 0.3 adds 1.2, rounded to 1, and shows
                          // 4; a progress of 1 shows exactly 7.
                          Show(*task, from + static_cast<int>(std::lround(static_cast<float>(to - from) * progress)));
                      })
                      .SetEase(Ease::InOutSine))
            .AppendInterval(0.2s)
            .Append(Tween::Move(*this, _start, 0.4s).SetEase(Ease::InOutSine));
        _show = show;
    }

    void Show(const QuestTask& task, int amount) const {
        const int maxAmount = task.Config().maxAmount;
        slider->SetNormalizedValue(
            maxAmount > 0 ? std::min(1.0F, static_cast<float>(task.Amount()) / static_cast<float>(maxAmount)) : 1.0F);
        progressText->SetText(TaskProgressText(amount, maxAmount));
    }

    Ref<Label> progressText;
    Ref<Image> icon;
    Ref<Slider> slider;

    Vec2 _home;
    Vec2 _start;
    Tween _show;
};

}  // namespace

HOLLYFEN_COMPONENT(ProgressTask);

}  // namespace hollyfen

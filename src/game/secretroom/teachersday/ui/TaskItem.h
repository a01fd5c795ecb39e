#pragma once

#include <functional>
#include <vector>

#include "core/async/Task.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Button;
class Image;
class Label;
class QuestTask;
class Slider;
class TaskItemAnimator;

/// One task on the quest board: what to do, how far it is, and what it pays. Only a done task shows its collect
/// button, which sits inside the done state.
class TaskItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const QuestTask& task);
    void SetBackSprite(Sprite sprite) const;
    Sprite BackSprite() const;
    TaskItemAnimator& Animator() const { return *animator; }

    /// Runs once, with the back image's sprite, when the player collects the task.
    std::function<void(Sprite)> CollectCallback;

private:
    void OnCollect();

    Ref<Slider> slider;
    Ref<Label> descriptionText;
    Ref<Label> progressText;
    std::vector<Ref<Label>> rewardTexts;
    Ref<Node> activeState;
    Ref<Node> inactiveState;
    Ref<Button> collectButton;
    Ref<Image> icon;
    Ref<Image> backImage;
    Ref<Node> collectedState;
    Ref<TaskItemAnimator> animator;

    int _reward = 0;
    Task<> _take;
};

/// "{0}/{1}" below the goal, and the done text from it.
std::string TaskProgressText(int amount, int maxAmount);

}  // namespace hollyfen

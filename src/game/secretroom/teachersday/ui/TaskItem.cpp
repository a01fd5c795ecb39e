/*
 * Fills a quest board entry from a task and handles its collection. Init takes a snapshot of
 * amount, reward and done state, so later progress shows only after another Init. A tap then
 * starts the leaving animation and passes control to the board through CollectCallback.
 */
#include "game/secretroom/teachersday/ui/TaskItem.h"

#include <algorithm>

#include "core/text/Format.h"
#include "core/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/secretroom/teachersday/QuestTask.h"
#include "game/secretroom/teachersday/ui/TaskItemAnimator.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(TaskItem);

std::string TaskProgressText(int amount, int maxAmount) {
    // With a goal of 5, an amount of 3 gives "3/5", while 5 or more gives the done text. A goal of
    // 0 counts as done at once.
    return amount < maxAmount ? FormatText("{0}/{1}", amount, maxAmount) : Utf8::ToUpper(Translate("Body/Done"));
}

void TaskItem::Describe(Fields& fields) {
    fields("slider", slider);
    fields("descriptionText", descriptionText);
    fields("progressText", progressText);
    fields("rewardTexts", rewardTexts);
    fields("activeState", activeState);
    fields("inactiveState", inactiveState);
    fields("collectButton", collectButton);
    fields("icon", icon);
    fields("backImage", backImage);
    fields("collectedState", collectedState);
    fields("animator", animator);
}

void TaskItem::Init(const QuestTask& task) {
    const int maxAmount = task.Config().maxAmount;
    const bool done = task.Completed();
    slider->SetNormalizedValue(
        maxAmount > 0 ? std::min(1.0F, static_cast<float>(task.Amount()) / static_cast<float>(maxAmount)) : 1.0F);
    progressText->SetText(TaskProgressText(task.Amount(), maxAmount));
    descriptionText->SetText(Translate(task.Config().description, maxAmount));
    // Kept because OnCollect needs the reward later and has no task to ask.
    _reward = task.Reward();
    for (const Ref<Label>& text : rewardTexts) {
        text->SetText(std::to_string(_reward));
    }
    activeState->SetActive(done);
    collectedState->SetActive(done);
    inactiveState->SetActive(!done);
    icon->SetSprite(Sprite::Find(task.Config().spriteAlias));
    // Clearing first keeps a repeated Init from leaving two handlers on the button.
    collectButton->onClick.Clear();
    collectButton->onClick.Add(*this, &TaskItem::OnCollect);
}

void TaskItem::SetBackSprite(Sprite sprite) const {
    backImage->SetSprite(sprite);
}

Sprite TaskItem::BackSprite() const {
    return backImage->GetSprite();
}

void TaskItem::OnCollect() {
    // Once only.
    collectButton->onClick.Clear();
    for (const Ref<Label>& text : rewardTexts) {
        text->SetText(FormatGain(_reward));
    }
    // The task is held in a member so that the animation has an owner after this method returns.
    _take = animator->Take(descriptionText->Text(), _reward);
    if (CollectCallback) {
        // The callback is emptied before the call, so it cannot run twice. The board reads this
        // item's position in it to place the replacement, so the item must still exist here.
        std::exchange(CollectCallback, {})(backImage->GetSprite());
    }
}

}  // namespace hollyfen

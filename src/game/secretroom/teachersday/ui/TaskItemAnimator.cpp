/*
 * Plays the timed exit of a collected task and the entrance of its replacement. Both start from
 * the same tap, so their delays have to be tuned together: Take lasts about 1.5 seconds, and
 * Appear begins to move after 1.25.
 */
#include "game/secretroom/teachersday/ui/TaskItemAnimator.h"

#include "core/async/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/WindowsManager.h"
#include "game/secretroom/SecretRoomWindows.h"
#include "game/secretroom/teachersday/TeachersDaySignals.h"

namespace hollyfen {
namespace {

constexpr float Rise = 100.0F;
constexpr float Slide = 200.0F;

}  // namespace

HOLLYFEN_COMPONENT(TaskItemAnimator);

void TaskItemAnimator::Describe(Fields& fields) {
    fields("collectGroup", collectGroup);
    fields("mainGroup", mainGroup);
    fields("highlight", highlight);
}

// The description is taken by value because the coroutine uses it long after the caller's string
// may be gone.
Task<> TaskItemAnimator::Take(std::string description, int reward) {
    Signals::Fire(QuestCollectingSignal{true});
    // Moved out to the item's parent, the reward no longer belongs to this node and needs its own
    // Destroy at the end.
    collectGroup->SetParentKeepingWorldPosition(*GetNode().Parent());
    Tween::Fade(*collectGroup, 0.0F, 0.45s);
    Tween::Move(*collectGroup, collectGroup->Position() + Vec2{0.0F, Rise}, 0.45s);
    co_await Delay(0.5s);
    Tween::Fade(*highlight, 1.0F, 0.5s);
    Tween::Fade(*mainGroup, 0.0F, 0.5s);
    co_await Delay(0.5s);
    co_await Tween::Fade(*highlight, 0.0F, 0.5s);
    Signals::Fire(QuestCollectingSignal{false});
    if (IsWindowShipped(WindowsList::CrystalsWinPopup)) {
        GetManager<IWindowManager>().Open(WindowsList::CrystalsWinPopup, {reward, std::move(description)});
    }
    collectGroup->Destroy();
    // This comes last, as it removes the node that this component sits on.
    GetNode().Destroy();
}

void TaskItemAnimator::Appear() const {
    constexpr Seconds Wait = 1.25s;
    constexpr Seconds SlideTime = 0.45s;
    const Vec2 home = mainGroup->Position();
    mainGroup->SetPosition(home - Vec2{Slide, 0.0F});
    // Position and alpha change at once, so the replacement stays unseen during the delay.
    mainGroup->SetAlpha(0.0F);
    Tween::Fade(*mainGroup, 1.0F, SlideTime).SetDelay(Wait);
    Tween::Move(*mainGroup, home, SlideTime).SetDelay(Wait);
}

}  // namespace hollyfen

/*
 * Plays a chest's landing and opening as one coroutine, and runs the caller's callback between the
 * two.
 */
#include "game/collection/ui/ChestAnimationController.h"

#include "engine/skeleton/SkeletonGraphic.h"
#include "game/framework/sound/AudioCommands.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(ChestAnimationController);

void ChestAnimationController::Describe(Fields& fields) {
    fields("chestAnim", chestAnim);
    fields("flyClip", flyClip);
    fields("openClip", openClip);
}

Task<> ChestAnimationController::Animate(int chestIdx, Action callback) {
    for (int i = 0; i < std::ssize(chestAnim); ++i) {
        chestAnim[i]->SetActive(i == chestIdx);
    }
    // at() throws on an index outside the list, so ask HasPicture first.
    SkeletonGraphic& chest = *chestAnim.at(chestIdx);
    AudioCommands::Play(flyClip);
    co_await chest.Play("start_fly");
    // The callback is not awaited: a coroutine started in it goes on beside the opening.
    RunIfSet(callback);
    AudioCommands::Play(openClip);
    co_await chest.Play("open");
    chest.SetAnimation(0, "idle_open", true);
}

}  // namespace hollyfen

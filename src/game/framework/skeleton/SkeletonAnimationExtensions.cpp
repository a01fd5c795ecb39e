/*
 * Thin calls that play, loop and dress a figure, where an unknown animation name in PlayAnimation
 * is logged and does not reach the caller.
 */
#include "game/framework/skeleton/SkeletonAnimationExtensions.h"

#include "core/Log.h"

namespace hollyfen::SkeletonAnimationExtensions {

Task<> PlayAnimation(SkeletonGraphic& graphic, std::string_view name, float timeScale) {
    try {
        return graphic.Play(name, timeScale);
    } catch (const UnknownAnimationError& error) {
        Log::Error("Error PlayAnimation, animation name = '{}'. Error log = '{}'", name, error.what());
        // An already completed task lets a caller that awaits the animation go on at once.
        const Completion<> skipped;
        skipped.Complete();
        return skipped.GetTask();
    }
}

void PlayLoop(SkeletonGraphic& graphic, std::string_view name) {
    // The loop runs on track 0.
    graphic.SetAnimation(0, name, true);
}

void SwitchSkin(SkeletonGraphic& graphic, std::string_view skinName) {
    graphic.SetSkin(skinName);
}

}  // namespace hollyfen::SkeletonAnimationExtensions

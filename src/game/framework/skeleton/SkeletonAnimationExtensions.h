#pragma once

#include <string_view>

#include "core/async/Task.h"
#include "engine/skeleton/SkeletonGraphic.h"

/// The common ways of driving a figure, all on track 0.
namespace hollyfen::SkeletonAnimationExtensions {

/// Plays once, and ends with the animation or when another replaces it. An unknown name is logged and ends at once.
Task<> PlayAnimation(SkeletonGraphic& graphic, std::string_view name, float timeScale = 1.0F);

void PlayLoop(SkeletonGraphic& graphic, std::string_view name);

void SwitchSkin(SkeletonGraphic& graphic, std::string_view skinName);

}  // namespace hollyfen::SkeletonAnimationExtensions

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/tutorial/TutorialEvent.h"
#include "game/tutorial/TutorialStep.h"

// What the tutorial consists of. The scene finds its highlights and overlays by the names given here.

namespace hollyfen {

/// The last step, and the only one played at the slot machine.
inline constexpr std::string_view FirstSpinStep = "Step8_Spin";

/// The main steps, in their order.
std::vector<TutorialStep> MakeTutorialSteps();

/// The side events. The simple ones listen for their triggers from here on.
std::vector<std::unique_ptr<TutorialEvent>> MakeTutorialEvents();

}  // namespace hollyfen

#pragma once

#include "engine/tween/Sequence.h"

namespace hollyfen {

/// The beat of a badge that wants attention, without end: a quick swell and a rest. Kill it when the badge goes, and
/// give the badge its scale back.
Sequence BadgePulse(Node& badge);

}  // namespace hollyfen

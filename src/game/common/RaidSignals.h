#pragma once

namespace hollyfen {

/// A spot has been picked, in a raid or in a hack attack, and its prize is about to show.
struct RaidItemSelectedSignal {};

}  // namespace hollyfen

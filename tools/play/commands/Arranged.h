#pragma once

namespace hollyfen {

/// Put the providers through which scripts arrange their spins in place of the game's, each over the one it finds, so
/// that they are in the registry before anything in the game has looked the providers up. A game's main scene calls
/// them as it loads, and `next-spin` and `next-bonus-spin` do so too when no main scene has.
void ArrangeSpins();
void ArrangeBonusSpins();

}  // namespace hollyfen

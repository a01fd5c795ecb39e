#pragma once

namespace hollyfen {

/// A pack or a chest of bitcoins was bought.
struct HackAttackBitcoinsPurchased {};

struct HackAttackPhotoPurchased {
    /// The photo's position in the window's list.
    int photo = 0;
};

/// The result window has opened.
struct HackAttackFinished {
    int score = 0;
};

}  // namespace hollyfen

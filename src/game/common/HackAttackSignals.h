#pragma once

namespace hollyfen {

/// A pack or a chest of bitcoins was bought.
struct HackAttackBitcoinsPurchased {};

/// A bought bitcoin chest has been paid out; this is only for showing it.
struct HackAttackChestOpenedSignal {
    int money = 0;
    int energy = 0;
    int bitcoins = 0;
};

struct HackAttackPhotoPurchased {
    /// The photo's position in the window's list.
    int photo = 0;
};

/// The result window has opened.
struct HackAttackFinished {
    int score = 0;
};

}  // namespace hollyfen

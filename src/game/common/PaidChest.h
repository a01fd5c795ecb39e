#pragma once

namespace hollyfen {

/// The coins and energy that every event's real-money chest holds, beside the event's own prize.
struct PaidChest {
    /// The maximum itself is never drawn.
    struct Range {
        int min = 0;
        int max = 0;
    };

    static PaidChest Draw(Range money, Range energy);
    /// Draws both amounts and credits them.
    static PaidChest Grant(Range money, Range energy);

    int money = 0;
    int energy = 0;
};

}  // namespace hollyfen

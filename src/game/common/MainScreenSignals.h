#pragma once

#include <string>

#include "game/common/ContainerType.h"

namespace hollyfen {

/// The side of the content that a swipe brings into view, which is opposite to the finger's movement.
enum class Direction { Left, Right, Up, Down };

struct SwipeSignal {
    Direction value = Direction::Left;
};

/// Asks for a move to a container. It is obeyed even while swipes are blocked.
struct SwitchUIContainerSignal {
    ContainerType container = ContainerType::SlotMachine;
    bool immediately = false;
};

/// Fired when a move starts, and again with `isSwitched` when it has arrived.
struct UIContainerSwitchSignal {
    bool isSwitched = false;
    ContainerType currentContainer = ContainerType::SlotMachine;
};

/// While blocked, swipes move nothing. The last sender wins.
struct BlockUIContainerSwitcherSignal {
    bool blocked = false;
};

/// While set, slides take no time.
struct SkipLocationsAnimationSignal {
    bool skip = false;
};

/// True freezes the main screen's coin counter, so that a flight can count it up itself.
struct BlockUpdateCurrencyViewSignal {
    bool value = false;
};

struct MenuButtonClickSignal {
    std::string buttonName;
};

}  // namespace hollyfen

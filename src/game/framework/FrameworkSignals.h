#pragma once

#include <string>

namespace hollyfen {

/// Fired on the old bus just before the loading scene is loaded again.
struct RestartGameSignal {};

/// Hides the main screen's interface, or shows it again.
struct HideMainUISignal {
    bool value = false;
};

/// Locks the main screen's interface, or frees it.
struct BlockMainUISignal {
    bool value = false;
};

/// Follows every opening of a key, even one that was open already. A new window has been initialised by then.
struct WindowOpenedSignal {
    std::string windowKey;
};

struct WindowClosedSignal {
    std::string windowKey;
};

}  // namespace hollyfen

#pragma once

namespace hollyfen {

/// True when there is no mail to show.
struct HideMailSignal {
    bool value = false;
};

/// True when some message is unread or has a reward to claim.
struct UnreadMailAvailableSignal {
    bool value = false;
};

}  // namespace hollyfen

#pragma once

namespace hollyfen {

/// Asks for the busy overlay.
struct LoadDataStart {};

/// Takes the busy overlay away, whoever asked for it.
struct LoadDataEnd {};

/// The wallet and the data storage are in place, and no manager has read them yet.
struct SaveLoadedSignal {};

/// The windows that a session's start shows one after another are all closed: from now on a tour may take the screen.
struct StartPopupsOverSignal {};

struct IdfaTrackingPlayerDecisionSignal {
    bool isAllowed = false;
};

}  // namespace hollyfen

#pragma once

namespace hollyfen {

/// Asks for the busy overlay.
struct LoadDataStart {};

/// Takes the busy overlay away, whoever asked for it.
struct LoadDataEnd {};

/// The wallet and the data storage are in place, and no manager has read them yet.
struct SaveLoadedSignal {};

struct IdfaTrackingPlayerDecisionSignal {
    bool isAllowed = false;
};

}  // namespace hollyfen

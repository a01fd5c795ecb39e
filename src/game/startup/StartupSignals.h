#pragma once

namespace hollyfen {

/// Asks for the busy overlay.
struct LoadDataStart {};

/// Takes the busy overlay away, whoever asked for it.
struct LoadDataEnd {};

struct IdfaTrackingPlayerDecisionSignal {
    bool isAllowed = false;
};

}  // namespace hollyfen

#pragma once

#include "core/time/DateTime.h"
#include "engine/scene/Component.h"

namespace hollyfen {

/// Counts down to the location's next free duel, on the label of its node. Whole days are not shown.
class DiceFreeGameTimer final : public Component {
public:
    void UpdateDate(DateTime end) { _endDateTime = end; }

private:
    void OnStarted() override;
    void OnUpdate() override;

    DateTime _endDateTime;
};

}  // namespace hollyfen

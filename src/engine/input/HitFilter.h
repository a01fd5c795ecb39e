#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace hollyfen {

/// A component that may strike nodes from the list of those under the pointer, while it is active.
class HitFilter : public Component {
public:
    /// Filters with a higher priority go first.
    virtual int Priority() const { return 0; }

    /// `hits` runs from front to back.
    virtual void Filter(std::vector<Node*>& hits) const = 0;
};

}  // namespace hollyfen

#pragma once

#include "core/async/Task.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class SkeletonGraphic;

/// Opens a present: plays its skeleton's "open" once.
class PresentAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

    Task<> Animate(Action opened = {}) const;

private:
    Ref<SkeletonGraphic> presentAnim;
};

}  // namespace hollyfen

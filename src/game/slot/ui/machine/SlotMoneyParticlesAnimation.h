#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace hollyfen {

/// The burst of coins of a spin's win. It has several, since the next win may come while one still plays.
class SlotMoneyParticlesAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

    /// When every burst is busy, nothing shows and the callback does not run.
    void Show(Action callback);

private:
    void OnCreated() override { OnDeactivated(); }
    void OnDeactivated() override;

    Seconds duration = 2.7s;
    std::vector<Ref<Node>> particles;
};

}  // namespace hollyfen

#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace hollyfen {

/// Tutorial behaviours that a template holds disabled, for the one copy of it that the tutorial points at.
class TutorialComponentGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Enables every component on the listed nodes.
    void EnableItems() const;

private:
    std::vector<Ref<Node>> tutorialBehaviours;
};

}  // namespace hollyfen

#pragma once

#include "engine/scene/Component.h"

namespace hollyfen {

/// Announces the start of a purchase whenever the button on its node is clicked.
class InAppButtonWatcher final : public Component {
private:
    void OnCreated() override;
};

}  // namespace hollyfen

#pragma once

#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/templates/Prefab.h"

namespace hollyfen {

/// Sends the points of a right answer flying from the answer to the host's bar, one icon after another.
class PointsFlight final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Ends when the last icon has landed.
    Task<> Show(int itemsCount, const Node& from);

private:
    Ref<Node> target;
    Prefab item;
    AudioClip landClip;
    Seconds interval = 0.12s;
    Seconds flyDuration = 0.55s;
};

}  // namespace hollyfen

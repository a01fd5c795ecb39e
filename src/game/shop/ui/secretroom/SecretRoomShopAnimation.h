#pragma once

#include "core/async/Task.h"
#include "engine/scene/Component.h"

namespace hollyfen {

/// Sends a copy of a bought item's picture to the room's counters, while the room's bottom panel fades in.
class SecretRoomShopAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `targetPanel` may be null; `callback` runs at the end.
    Task<> StartAnimation(const Node& picture, Node* targetPanel, Action callback);

private:
    Ref<Node> flyTarget;
};

}  // namespace hollyfen

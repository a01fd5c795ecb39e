#pragma once

#include <string>

#include "core/async/Event.h"
#include "engine/scene/Component.h"
#include "game/framework/pool/PoolManager.h"

namespace hollyfen {

/// The base of scene objects that are put aside and used again: inactive in the pool, active outside it.
class ScenePoolObject : public Component, public IPoolObject<std::string> {
public:
    std::string Group() const override { return GetNode().Name(); }
    void Create() override { SetActive(true); }
    void OnPush() override;
    void FailedPush() override;

    /// Returns the object to the registered pool, if there is one.
    void Push();

    /// The position is in world space.
    void SetTransform(Vec2 position, float rotation) const;

    Event<> onPushEvent;
};

}  // namespace hollyfen

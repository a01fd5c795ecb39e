/*
 * Carries a scene object into the pool and handles the pool's answer: an accepted object sleeps, a
 * refused one is destroyed.
 */
#include "game/framework/pool/ScenePoolObject.h"

#include "core/Log.h"
#include "game/framework/pool/ScenePoolManager.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(ScenePoolObject);

void ScenePoolObject::OnPush() {
    SetActive(false);
    // Raised after the object is switched off, so listeners find it already inactive.
    onPushEvent.Raise();
}

void ScenePoolObject::FailedPush() {
    Log::Info("FailedPush");
    GetNode().Destroy();
}

void ScenePoolObject::Push() {
    if (auto* pool = ManagersHolder::TryGetManager<ScenePoolManager>()) {
        pool->Push(Group(), *this);
    }
}

void ScenePoolObject::SetTransform(Vec2 position, float rotation) const {
    GetNode().SetWorldPosition(position);
    GetNode().SetRotation(rotation);
}

}  // namespace hollyfen

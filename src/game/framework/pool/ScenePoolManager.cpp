/*
 * Fills the pool with idle copies of the templates and finds a template by its group key. Pushed
 * copies are put to sleep by the pool, and later requests wake them before new ones are built.
 */
#include "game/framework/pool/ScenePoolManager.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/templates/NodeBuilder.h"
#include "engine/templates/TemplateLibrary.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(ScenePoolManager);

void PrePoolObject::Describe(Fields& fields) {
    fields("template", prefab);
    fields("prePoolCount", prePoolCount);
}

const std::string& PrePoolObject::PoolKey() const {
    // The group is known only to a built object, so one copy is made to ask it, and the answer is
    // kept for later calls.
    if (_poolKey.empty()) {
        // A copy that never enters the scene has its fields, and runs no hook.
        _poolKey = BuildNode({&TemplateLibrary::Current().Load(prefab.Path())})->Require<ScenePoolObject>().Group();
    }
    return _poolKey;
}

void ScenePoolManager::Describe(Fields& fields) {
    fields("prePoolObjects", prePoolObjects);
    fields("maxInstanceCount", maxInstanceCount);
}

void ScenePoolManager::Init() {
    for (const auto& idle : Clear()) {
        if (idle) {
            idle->GetNode().Destroy();
        }
    }
    // The limit comes before the pushes, because each push is checked against it and a refused
    // copy is destroyed.
    SetMaxInstances(maxInstanceCount);
    for (const PrePoolObject& entry : prePoolObjects) {
        for (int made = 0; made < entry.prePoolCount; ++made) {
            Push(entry.PoolKey(), CreateObject<ScenePoolObject>(entry.prefab));
        }
    }
    ManagersHolder::AddManager(*this);
}

const PrePoolObject* ScenePoolManager::FindEntry(const std::string& key) const {
    // When two templates share a key, the first one serves it.
    const auto entry = std::ranges::find(prePoolObjects, key, &PrePoolObject::PoolKey);
    if (entry == prePoolObjects.end()) {
        Log::Warning("PrePoolContainer do not contains prefab with tag {}", key);
        return nullptr;
    }
    return &*entry;
}

}  // namespace hollyfen

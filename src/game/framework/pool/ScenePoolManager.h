#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/templates/Prefab.h"
#include "game/framework/ManagersHolder.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/pool/ScenePoolObject.h"

namespace hollyfen {

/// A template whose top node has a `ScenePoolObject`, and how many of it to make ahead.
class PrePoolObject {
public:
    void Describe(Fields& fields);

    /// The group that the template's copies belong to.
    const std::string& PoolKey() const;

    Prefab prefab;
    int prePoolCount = 0;

private:
    mutable std::string _poolKey;
};

/// The game's pool of scene objects. They all live below its node, which outlives scene loads.
class ScenePoolManager final : public Component, public IGameManager, public PoolManager<std::string, ScenePoolObject> {
public:
    static constexpr int DefaultMaxInstanceCount = 128;

    ScenePoolManager() : PoolManager(DefaultMaxInstanceCount) {}

    void Describe(Fields& fields) override;

    /// Replaces the idle objects with fresh ones and registers the pool. Every start calls it.
    void Init();

    /// An idle object of the group, or else a new one. Nothing, with a warning, when no template has the key.
    template <class T>
    T* PopOrCreate(const std::string& key) {
        const PrePoolObject* entry = FindEntry(key);
        return entry != nullptr ? &PopOrCreate<T>(*entry, {}, 0.0F) : nullptr;
    }

    template <class T>
    T& PopOrCreate(const PrePoolObject& entry, Vec2 position, float rotation) {
        T* idle = Pop<T>(entry.PoolKey());
        T& object = idle != nullptr ? *idle : CreateObject<T>(entry.prefab);
        object.SetTransform(position, rotation);
        return object;
    }

private:
    template <class T>
    T& CreateObject(const Prefab& prefab) const {
        return prefab.Instantiate<T>(GetNode());
    }

    const PrePoolObject* FindEntry(const std::string& key) const;

    std::vector<PrePoolObject> prePoolObjects;
    int maxInstanceCount = DefaultMaxInstanceCount;
};

}  // namespace hollyfen

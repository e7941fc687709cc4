#pragma once

#include <deque>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/scene/MonoSingleton.h"

namespace Velmora {

/// What a pool makes copies of: a Prefab, or an object of the scene.
class PoolTemplate {
public:
    PoolTemplate(const Engine::Object& object) : _object(object) {}
    PoolTemplate(const Engine::Prefab& prefab) : _object(prefab.Prototype()) {}

    const Engine::Object& Get() const { return _object; }

private:
    const Engine::Object& _object;
};

/// Keeps inactive copies of templates that are shown often, such as flying loot, so that showing one makes nothing new.
/// A copy comes back as it was left: whoever spawns it resets what they changed.
class ObjectPool : public Engine::MonoSingleton<ObjectPool> {
public:
    /// Fills the pools that assets/Pools/StartupPools.xml lists. Only the first call does anything.
    static void CreateStartupPools();
    static bool StartupPoolsCreated() { return Instance()._startupPoolsCreated; }
    /// Does nothing for a template that has a pool.
    static void CreatePool(PoolTemplate prefab, int initialPoolSize);

    /// The copy that has waited longest, or else a new one, as the last child of `parent`. `position` and `rotation`
    /// are local, so `keeping` decides only its scale and size.
    static Engine::Object& Spawn(PoolTemplate prefab, Engine::Object& parent, Engine::Vec2 position = {0, 0},
                                 float rotation = 0, Engine::Keeping keeping = Engine::Keeping::LocalPlacement);
    /// Returns a copy to its pool and answers false. One that came from no pool is destroyed, and the answer is true.
    static bool Recycle(Engine::Object& copy);
    static bool Recycle(Engine::Component& component) { return Recycle(component.GetObject()); }
    static void RecycleAll(PoolTemplate prefab);
    static void RecycleAll();
    static void RecycleAllChild(Engine::Object& parent);

    static bool IsSpawned(const Engine::Object& copy);
    static std::vector<Engine::Object*> GetPooled(PoolTemplate prefab);
    static std::vector<Engine::Object*> GetSpawned(PoolTemplate prefab);
    static int CountPooled(PoolTemplate prefab) { return static_cast<int>(GetPooled(prefab).size()); }
    static int CountSpawned(PoolTemplate prefab) { return static_cast<int>(GetSpawned(prefab).size()); }
    static int CountAllPooled();

    /// Destroys the waiting copies.
    static void DestroyPooled(PoolTemplate prefab);
    /// Destroys the spawned copies too.
    static void DestroyAll(PoolTemplate prefab);
    /// Forgets copies that something else has destroyed.
    static void ClearNullSpawnedObject();

private:
    using Copies = std::deque<Engine::Handle<Engine::Object>>;

    struct Pool {
        Engine::Handle<const Engine::Object> prefab;
        Copies pooled;
        Copies spawned;
    };

    static Pool* PoolFor(PoolTemplate prefab);
    static Pool* PoolThatSpawned(const Engine::Object& copy);

    /// A deque, because a copy that is being made may create a pool of its own.
    std::deque<Pool> _pools;
    bool _startupPoolsCreated = false;
};

}  // namespace Velmora

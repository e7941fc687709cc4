/*
 * Lends out copies of templates and takes them back instead of destroying them. Each pool has a
 * list of waiting copies and one of spawned copies; Spawn moves a copy from the first to the
 * second and Recycle moves it back. The lists hold handles, since a copy can be destroyed
 * elsewhere, so readers skip the ones that are gone. A template without a pool can still be
 * spawned, but its copies are not tracked and Recycle destroys them.
 */
#include "foundation/pools/ObjectPool.h"

#include <algorithm>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/scene/Cloning.h"

namespace Velmora {
namespace {

using Engine::Handle;
using Engine::Object;

struct StartupPool {
    Engine::Prefab prefab;
    int InitSize = 0;

    void Describe(Engine::Fields& fields) {
        fields.Required("prefab", prefab);
        fields.Required("initSize", InitSize);
    }
};

struct ObjectStartUpPoolConfig {
    std::vector<StartupPool> startupPools;

    void Describe(Engine::Fields& fields) { fields.Optional("startupPools", startupPools); }
};

bool IsGone(const Handle<Object>& copy) {
    return !copy || copy->IsBeingDestroyed();
}

// Gives a separate list, so that callers can recycle the copies while they go through it, although
// Recycle changes the deque.
std::vector<Object*> Living(const std::deque<Handle<Object>>& copies) {
    std::vector<Object*> living;
    for (const Handle<Object>& copy : copies) {
        if (!IsGone(copy)) living.push_back(copy.Get());
    }
    return living;
}

// The front has waited longest because copies are added at the back. Null means that no usable
// copy is left.
Object* TakeOldest(std::deque<Handle<Object>>& copies) {
    std::erase_if(copies, IsGone);
    if (copies.empty()) return nullptr;
    Object* oldest = copies.front().Get();
    copies.pop_front();
    return oldest;
}

}  // namespace

void ObjectPool::CreateStartupPools() {
    if (StartupPoolsCreated()) return;
    ObjectStartUpPoolConfig config;
    Engine::Assets::Instance().Load("Pools/StartupPools", config);
    for (const StartupPool& pool : config.startupPools) CreatePool(pool.prefab, pool.InitSize);
    Instance()._startupPoolsCreated = true;
}

void ObjectPool::CreatePool(PoolTemplate prefab, int initialPoolSize) {
    if (PoolFor(prefab)) return;
    // The pool is entered before its copies are made, so a nested call for the same template stops
    // at the check above. Adding further pools leaves this reference valid, as a deque does not
    // move its elements when it grows at the end.
    Pool& pool = Instance()._pools.emplace_back(Pool{.prefab = prefab.Get()});
    while (std::ssize(pool.pooled) < initialPoolSize) {
        std::unique_ptr<Object> copy = Engine::CloneTree(prefab.Get());
        copy->SetName(copy->Name() + "(Clone)");
        copy->SetActive(false);
        pool.pooled.emplace_back(Instance().GetObject().Adopt(std::move(copy)));
    }
}

Object& ObjectPool::Spawn(PoolTemplate prefab, Object& parent, Engine::Vec2 position, float rotation,
                          Engine::Keeping keeping) {
    Pool* pool = PoolFor(prefab);
    Object* waiting = pool ? TakeOldest(pool->pooled) : nullptr;
    if (waiting) waiting->SetParent(parent, keeping);

    Object& copy = waiting ? *waiting : parent.Instantiate(prefab.Get(), keeping);
    copy.Transform().SetLocalPosition(position);
    copy.Transform().SetLocalRotation(rotation);
    if (pool) {
        // Clearing out destroyed copies at each spawn keeps the list from growing with dead
        // handles.
        std::erase_if(pool->spawned, IsGone);
        pool->spawned.emplace_back(copy);
        // Comes last, so that whatever the activation of a reused copy sets off finds it in
        // position and known to IsSpawned.
        copy.SetActive(true);
    }
    return copy;
}

bool ObjectPool::Recycle(Object& copy) {
    // One that is already going down with its parent cannot be rescued.
    Pool* pool = copy.IsBeingDestroyed() ? nullptr : PoolThatSpawned(copy);
    // Only a copy on a spawned list can go back. One that is already waiting is on none, so
    // recycling it a second time destroys it.
    if (!pool) {
        copy.Destroy();
        return true;
    }
    std::erase(pool->spawned, Handle<Object>(copy));
    pool->pooled.emplace_back(copy);
    copy.SetActive(false);
    copy.SetParent(Instance().GetObject());
    return false;
}

void ObjectPool::RecycleAll(PoolTemplate prefab) {
    for (Object* copy : GetSpawned(prefab)) Recycle(*copy);
}

void ObjectPool::RecycleAll() {
    for (const Pool& pool : Instance()._pools) {
        for (Object* copy : Living(pool.spawned)) Recycle(*copy);
    }
}

void ObjectPool::RecycleAllChild(Object& parent) {
    // Goes from the last child to the first, because a recycled child leaves the parent and would
    // shift the ones behind it. Children that no pool spawned are destroyed.
    for (std::size_t left = parent.ChildCount(); left > 0; --left) Recycle(parent.Child(left - 1));
}

bool ObjectPool::IsSpawned(const Object& copy) {
    return PoolThatSpawned(copy) != nullptr;
}

std::vector<Object*> ObjectPool::GetPooled(PoolTemplate prefab) {
    const Pool* pool = PoolFor(prefab);
    return pool ? Living(pool->pooled) : std::vector<Object*>();
}

std::vector<Object*> ObjectPool::GetSpawned(PoolTemplate prefab) {
    const Pool* pool = PoolFor(prefab);
    return pool ? Living(pool->spawned) : std::vector<Object*>();
}

int ObjectPool::CountAllPooled() {
    int count = 0;
    for (const Pool& pool : Instance()._pools) count += static_cast<int>(Living(pool.pooled).size());
    return count;
}

void ObjectPool::DestroyPooled(PoolTemplate prefab) {
    // The pool itself stays, so CreatePool will not refill it; later spawns make new copies, which
    // are tracked as before.
    for (Object* copy : GetPooled(prefab)) copy->Destroy();
}

void ObjectPool::DestroyAll(PoolTemplate prefab) {
    // Recycling first moves the spawned copies among the waiting ones, where the next call reaches
    // them.
    RecycleAll(prefab);
    DestroyPooled(prefab);
}

void ObjectPool::ClearNullSpawnedObject() {
    for (Pool& pool : Instance()._pools) {
        std::erase_if(pool.pooled, IsGone);
        std::erase_if(pool.spawned, IsGone);
    }
}

ObjectPool::Pool* ObjectPool::PoolFor(PoolTemplate prefab) {
    for (Pool& pool : Instance()._pools) {
        // Templates are told apart by address, so two equal objects have separate pools.
        if (pool.prefab.Get() == &prefab.Get()) return &pool;
    }
    return nullptr;
}

ObjectPool::Pool* ObjectPool::PoolThatSpawned(const Object& copy) {
    // Without an ObjectPool no copy counts as spawned, and Recycle then destroys what it is given.
    ObjectPool* pools = Existing();
    if (!pools) return nullptr;
    for (Pool& pool : pools->_pools) {
        if (std::ranges::count(pool.spawned, &copy, &Handle<Object>::Get) > 0) return &pool;
    }
    return nullptr;
}

}  // namespace Velmora

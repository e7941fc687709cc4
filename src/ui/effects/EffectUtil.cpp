/*
 * Spawns pooled copies of effect templates and returns them to the pool after a set time. The
 * overloads that take Options work out a placement, call an overload that takes a Placement, and
 * pass the copy through Finish. The Placement overload of SpawnEffect does the actual spawning and
 * starts the DelayRecycle task, so callers should not use the returned pointer beyond the lifetime
 * they asked for.
 */
#include "ui/effects/EffectUtil.h"

#include <utility>

#include "engine/canvas/Canvas.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tweens.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/tasks/TaskManager.h"

namespace Velmora::EffectUtil {
namespace {

using Engine::Object;
using Engine::Prefab;
using Engine::Vec2;

constexpr Vec2 EmitterPosition{0, 0.5F};

// The callback comes before the layer change, so canvases and particle systems that it adds to the
// copy are moved as well.
Object* Finish(Object* copy, const Options& options) {
    if (!copy) return nullptr;
    if (options.spawnFinished) options.spawnFinished(*copy);
    AdjustSortingLayer(*copy, options.layerId);
    return copy;
}

}  // namespace

Object* SpawnEffect(const Prefab& effectTemplate, Object& parent, float lifeTime, const Options& options) {
    return Finish(SpawnEffect(effectTemplate, parent, Placement(), lifeTime, options.recycleCallback), options);
}

Object* SpawnEffect(const Prefab& effectTemplate, Object& parent, Vec2 worldPosition, float lifeTime,
                    const Options& options) {
    // A Placement counts in the parent's space, so the world position is converted first.
    const Placement placement{.position = parent.Transform().WorldToLocal().Point(worldPosition)};
    return Finish(SpawnEffect(effectTemplate, parent, placement, lifeTime, options.recycleCallback), options);
}

Object* SpawnEffectBehind(const Prefab& effectTemplate, Object& target, float lifeTime, Vec2 offset,
                          float animationSpeed, const Options& options) {
    // The copy becomes a sibling of the target, so the offset counts in the space of their parent,
    // which must exist.
    const Placement placement{.position = target.Transform().LocalPosition() + offset};
    Object* copy = SpawnEffectBehind(effectTemplate, *target.Parent(), placement, lifeTime, options.recycleCallback);
    auto* animator = copy ? copy->GetComponent<Engine::Animator>() : nullptr;
    if (animator) animator->SetSpeed(animationSpeed);
    return Finish(copy, options);
}

Object* SpawnParticleEffect(const Prefab& effectTemplate, Object& parent, float lifeTime, const Options& options,
                            bool overrideShape) {
    Object* copy = SpawnEffect(effectTemplate, parent, Placement(), lifeTime, options.recycleCallback);
    const Vec2 size = parent.Transform().Size();
    // The height is tested because the width is divided by it. The box is 1 high and as wide as
    // the parent's aspect ratio: a parent of 300 by 100 gives 3 by 1.
    if (copy && overrideShape && size.y > 0) {
        auto& particles = copy->RequireComponent<Engine::ParticleSystem>();
        particles.SetShapePosition(EmitterPosition);
        particles.SetShapeScale({size.x / size.y, 1});
    }
    return Finish(copy, options);
}

Object* SpawnEffect(const Prefab& effectTemplate, Object& parent, const Placement& placement, float lifeTime,
                    Callback recycleCallback) {
    if (!effectTemplate || lifeTime <= 0) return nullptr;
    Object& copy = ObjectPool::Spawn(effectTemplate, parent, placement.position, placement.rotation);
    // Spawn is given only position and rotation, so the scale is set here for each copy.
    copy.Transform().SetLocalScale(placement.scale);
    TaskManager::StartTask(DelayRecycle(copy, lifeTime, std::move(recycleCallback)), TaskManager::UI_GROUP_ID);
    return &copy;
}

Object* SpawnEffectBehind(const Prefab& effectTemplate, Object& parent, const Placement& placement, float lifeTime,
                          Callback recycleCallback) {
    Object* copy = SpawnEffect(effectTemplate, parent, placement, lifeTime, std::move(recycleCallback));
    if (copy) copy->SetAsFirstSibling();
    return copy;
}

Engine::Routine DelayRecycle(Engine::Handle<Object> copy, float time, Callback recycleCallback) {
    co_await Engine::Seconds(time);
    // A copy destroyed during the wait is neither recycled nor reported. Otherwise the callback
    // runs once the copy has been handed back to the pool.
    if (!copy) co_return;
    ObjectPool::Recycle(*copy);
    if (recycleCallback) recycleCallback();
}

void AdjustSortingLayer(Object& root, Engine::SortingLayer layerId) {
    const auto moveToLayer = [layerId](auto& sorted) { sorted.SetSortingLayer(layerId); };
    root.ForEachComponent<Engine::Canvas>(Engine::Search::IncludeInactive, moveToLayer);
    root.ForEachComponent<Engine::ParticleSystem>(Engine::Search::IncludeInactive, moveToLayer);
}

Engine::Tween ExchangeTransformTween(Object& origin, Object& target, float duration) {
    // Both start points are read once, before anything moves; reading them inside `blend` would
    // mix in positions it has already changed. From 0 and 100, a progress of 0.25 gives 25 and 75.
    const Vec2 originStart = origin.Transform().LocalPosition();
    const Vec2 targetStart = target.Transform().LocalPosition();
    const auto blend = [&origin, &target, originStart, targetStart](float progress) {
        origin.Transform().SetLocalPosition(Engine::Lerp(originStart, targetStart, progress));
        target.Transform().SetLocalPosition(Engine::Lerp(targetStart, originStart, progress));
    };
    return Engine::Tweens::Value(origin, 0, 1, duration, Engine::WhileAlive(target, blend));
}

}  // namespace Velmora::EffectUtil

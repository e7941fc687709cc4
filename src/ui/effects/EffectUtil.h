#pragma once

#include <functional>

#include "engine/assets/Prefab.h"
#include "engine/canvas/Sorting.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"

/// Short visual effects: each is a pooled copy of a template, which goes back to its pool after `lifeTime` seconds.
/// Without a template or a lifetime nothing is spawned, and the answer is null.
namespace Velmora::EffectUtil {

using Callback = std::function<void()>;

struct Options {
    /// For every canvas and particle system in the effect.
    Engine::SortingLayer layerId = Engine::SortingLayer::Default;
    std::function<void(Engine::Object& copy)> spawnFinished{};
    /// Skipped when the copy is destroyed first, or the UI task group is stopped.
    Callback recycleCallback{};
};

/// In the parent's space.
struct Placement {
    Engine::Vec2 position{0, 0};
    Engine::Vec2 scale{1, 1};
    float rotation = 0;
};

Engine::Object* SpawnEffect(const Engine::Prefab& effectTemplate, Engine::Object& parent, float lifeTime,
                            const Options& options = {});
Engine::Object* SpawnEffect(const Engine::Prefab& effectTemplate, Engine::Object& parent, Engine::Vec2 worldPosition,
                            float lifeTime, const Options& options = {});
/// Beside `target` in the hierarchy, and behind all its siblings.
Engine::Object* SpawnEffectBehind(const Engine::Prefab& effectTemplate, Engine::Object& target, float lifeTime,
                                  Engine::Vec2 offset, float animationSpeed = 1, const Options& options = {});
/// With `overrideShape` the particles are born in a box of the parent's shape.
Engine::Object* SpawnParticleEffect(const Engine::Prefab& effectTemplate, Engine::Object& parent, float lifeTime,
                                    const Options& options = {}, bool overrideShape = true);

// These two leave the effect's sorting as its template has it.
Engine::Object* SpawnEffect(const Engine::Prefab& effectTemplate, Engine::Object& parent, const Placement& placement,
                            float lifeTime, Callback recycleCallback = {});
Engine::Object* SpawnEffectBehind(const Engine::Prefab& effectTemplate, Engine::Object& parent,
                                  const Placement& placement, float lifeTime, Callback recycleCallback = {});

Engine::Routine DelayRecycle(Engine::Handle<Engine::Object> copy, float time, Callback recycleCallback);
/// Reaches inactive objects too, and leaves the sorting orders alone.
void AdjustSortingLayer(Engine::Object& root, Engine::SortingLayer layerId);
/// Swaps the two objects' local positions.
Engine::Tween ExchangeTransformTween(Engine::Object& origin, Engine::Object& target, float duration);

}  // namespace Velmora::EffectUtil

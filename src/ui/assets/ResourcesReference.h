#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Prefab.h"
#include "engine/canvas/drawing/Material.h"
#include "engine/media/AudioClip.h"
#include "engine/tween/AnimationCurve.h"
#include "foundation/tasks/TaskManager.h"

namespace Velmora {

/// Reads the asset at a resource path, and throws when there is none. It exists for the kinds named below.
template <class T>
T LoadResource(const std::string& path);

/// A field that names an asset which is read only when it is first needed, and can be let go again. Copies share it.
///
/// Unlike a plain `Prefab`, `Sprite` or `AudioClip` field, its path is not checked when its owner is loaded.
template <class T>
class ResourcesReference {
public:
    using Callback = std::function<void(const ResourcesReference&)>;

    explicit ResourcesReference(std::string path = {}) : _path(std::move(path)) {}

    const std::string& Path() const { return _path; }
    bool IsAssetPathAssigned() const { return !_path.empty(); }
    bool IsAssetLoaded() const { return _cache->asset.has_value(); }
    bool IsLoading() const { return _cache->isLoading; }

    /// Loads it if need be. Null without a path.
    const T* Asset() const {
        Load();
        return IsAssetLoaded() ? &*_cache->asset : nullptr;
    }

    void Load() const {
        if (!IsAssetLoaded() && IsAssetPathAssigned()) _cache->asset = LoadResource<T>(_path);
    }

    /// Loads it in the next frame, unless it is loaded already, and then calls back.
    void LoadAsync(Callback onAssetLoaded) const {
        TaskManager::StartTask(LoadAsyncCoroutine(*this, std::move(onAssetLoaded)));
    }

    void Unload() const { _cache->asset.reset(); }

private:
    struct Cache {
        std::optional<T> asset;
        bool isLoading = false;
    };

    static Engine::Routine LoadAsyncCoroutine(ResourcesReference reference, Callback onAssetLoaded) {
        if (!reference.IsAssetLoaded()) {
            reference._cache->isLoading = true;
            co_await Engine::NextFrame();
            reference._cache->isLoading = false;
            reference.Load();
        }
        if (onAssetLoaded) onAssetLoaded(reference);
    }

    std::string _path;
    std::shared_ptr<Cache> _cache = std::make_shared<Cache>();
};

template <>
Engine::Prefab LoadResource(const std::string& path);
template <>
Engine::AudioClip LoadResource(const std::string& path);
template <>
Engine::Sprite LoadResource(const std::string& path);
template <>
Engine::Material LoadResource(const std::string& path);
template <>
Engine::AnimationCurve LoadResource(const std::string& path);

using ResourcesReferencePrefab = ResourcesReference<Engine::Prefab>;
using ResourcesReferenceAudioClip = ResourcesReference<Engine::AudioClip>;
using ResourcesReferenceSprite = ResourcesReference<Engine::Sprite>;
using ResourcesReferenceMaterial = ResourcesReference<Engine::Material>;
using ResourcesReferenceAnimationClip = ResourcesReference<Engine::AnimationCurve>;

}  // namespace Velmora

template <class T>
struct Engine::Codec<Velmora::ResourcesReference<T>> {
    static void Transfer(Fields& fields, Velmora::ResourcesReference<T>& reference) {
        using Reference = Velmora::ResourcesReference<T>;
        const auto parse = [](const std::string& path) { return Reference(path); };
        fields.AsText(reference, "a resource path", parse, [](const Reference& value) { return value.Path(); });
    }
};

/*
 * Mounts asset folders in the engine and keeps a map of those it mounted. A path enters the map
 * right after its mount and leaves it just before the unmount, so a repeated load or unload does
 * nothing.
 */
#include "ui/assets/AssetManager.h"

#include <filesystem>

#include "engine/assets/Assets.h"
#include "platform/Log.h"

namespace Velmora {

void AssetManager::LoadBundleSync(const std::string& path) {
    if (IsBundleLoaded(path)) return;
    std::error_code missing;
    if (!std::filesystem::is_directory(path, missing)) {
        Platform::Log::Error("[AssetManager] bundle was not found");
        return;
    }
    Engine::Assets::Instance().Mount(path);
    _loadedBundles.emplace(path, AssetBundle{path});
}

Engine::Routine AssetManager::LoadBundleAsync(std::string path) {
    // The load below checks the map again, because another caller may have loaded the same path
    // during this frame.
    if (!IsBundleLoaded(path)) co_await Engine::NextFrame();
    LoadBundleSync(path);
}

const AssetBundle* AssetManager::GetAssetBundle(const std::string& path) const {
    const auto found = _loadedBundles.find(path);
    return found == _loadedBundles.end() ? nullptr : &found->second;
}

void AssetManager::UnloadBundle(const std::string& path) {
    // The extracted node keeps the key alive: UnloadAll passes a reference to that very key, which
    // a plain erase would leave dangling.
    if (const auto bundle = _loadedBundles.extract(path)) Engine::Assets::Instance().Unmount(bundle.key());
}

void AssetManager::UnloadAll() {
    while (!_loadedBundles.empty()) UnloadBundle(_loadedBundles.begin()->first);
}

}  // namespace Velmora

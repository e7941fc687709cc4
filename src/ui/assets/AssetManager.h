#pragma once

#include <map>
#include <string>

#include "engine/core/Singleton.h"
#include "engine/routines/Routine.h"

namespace Velmora {

/// A folder of text assets from outside the game.
struct AssetBundle {
    std::string path;
};

/// Loads and unloads bundles. While one is loaded, its assets are found by resource path, ahead of the game's own.
class AssetManager : public Engine::Singleton<AssetManager>, public Engine::Tracked {
public:
    /// Logs an error when there is no such folder.
    void LoadBundleSync(const std::string& path);
    Engine::Routine LoadBundleAsync(std::string path);

    /// Null unless it is loaded.
    const AssetBundle* GetAssetBundle(const std::string& path) const;
    bool IsBundleLoaded(const std::string& path) const { return _loadedBundles.contains(path); }

    /// What has been read from it stays as it is.
    void UnloadBundle(const std::string& path);
    void UnloadAll();

private:
    std::map<std::string, AssetBundle> _loadedBundles;
};

}  // namespace Velmora

/*
 * Checks how long assets stay available: through a reference until it is unloaded, through a
 * background load even when the reference is gone, and from a bundle's folder until the bundles
 * are unloaded.
 */
#include <fstream>

#include "engine/assets/Assets.h"
#include "support/engine/EngineTest.h"
#include "ui/assets/AssetManager.h"
#include "ui/assets/ResourcesReference.h"

namespace Testing {
namespace {

using namespace Velmora;

using AssetReferencesTest = EngineTest;

TEST_F(AssetReferencesTest, AnAssetIsReadOnceUntilItIsUnloaded) {
    const ResourcesReferenceMaterial reference("Look");
    WriteAsset("Look.xml", "<Material>Grey</Material>");
    EXPECT_TRUE(reference.Asset()->IsGrey());
    WriteAsset("Look.xml", "<Material>Default</Material>");
    // The file has changed, but the material that was read first is still given out. Unload makes
    // the next call read again.
    EXPECT_TRUE(reference.Asset()->IsGrey());
    reference.Unload();
    EXPECT_FALSE(reference.Asset()->IsGrey());

    // A reference without a path gives null and does not throw.
    EXPECT_EQ(ResourcesReferencePrefab().Asset(), nullptr);
}

TEST_F(AssetReferencesTest, ALoadInTheBackgroundOutlastsItsReference) {
    int loaded = 0;
    const auto count = [&](const ResourcesReferencePrefab& reference) { loaded += reference.IsAssetLoaded(); };
    // The reference is a temporary that dies at the end of this statement, so the callback has to
    // be handed one that is still alive. It runs during a later frame, not inside the call.
    ResourcesReferencePrefab("Prefabs/Common/Button").LoadAsync(count);
    EXPECT_EQ(loaded, 0);
    Step();
    EXPECT_EQ(loaded, 1);
}

TEST_F(AssetReferencesTest, ABundleLendsItsAssetsWhileItIsLoaded) {
    ExpectLog("[AssetManager] bundle was not found");
    AssetManager& bundles = AssetManager::Instance();
    // A missing folder is logged and leaves the bundle unloaded, without an exception.
    bundles.LoadBundleSync(folder / "nowhere");
    EXPECT_FALSE(bundles.IsBundleLoaded(folder / "nowhere"));

    std::ofstream(folder / "Extra.xml") << "<Extra/>";
    bundles.LoadBundleSync(folder.Path());
    EXPECT_TRUE(Engine::Assets::Instance().Exists("Extra", ".xml"));
    bundles.UnloadAll();
    EXPECT_FALSE(Engine::Assets::Instance().Exists("Extra", ".xml"));
}

}  // namespace
}  // namespace Testing

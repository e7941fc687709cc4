/*
 * Checks the life of pooled copies of one small prefab: filled at start-up or by CreatePool,
 * spawned under a parent, and recycled or destroyed. Recycle returns true only where it destroys
 * the copy because no pool owns it.
 */
#include "foundation/pools/ObjectPool.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

using Engine::Handle;
using Engine::Object;

class Pools : public Testing::EngineTest {
protected:
    Pools() { WriteAsset("Prefabs/TestCoin.xml", R"(<Object name="Coin"/>)"); }

    const Engine::Prefab coin{"Prefabs/TestCoin"};
    Object& screen = GetWorld().Persistent().CreateChild("Screen");
};

TEST_F(Pools, StartUpFillsEachListedPoolOnceWithInactiveCopies) {
    WriteAsset("Pools/StartupPools.xml",
               R"(<Config><startupPools><Pool prefab="Prefabs/TestCoin" initSize="5"/></startupPools></Config>)");
    ObjectPool::CreateStartupPools();
    // The second call must add nothing: five copies, not ten.
    ObjectPool::CreateStartupPools();
    EXPECT_TRUE(ObjectPool::StartupPoolsCreated());
    ASSERT_EQ(ObjectPool::Instance().GetObject().ChildCount(), 5u);
    EXPECT_FALSE(ObjectPool::Instance().GetObject().Child(0).ActiveSelf());
}

TEST_F(Pools, ReusesTheLongestWaitingCopyAndGrowsWhenEmpty) {
    ObjectPool::CreatePool(coin, 1);
    Object& first = ObjectPool::Spawn(coin, screen);
    // The pool held a single copy, so this one has to be made on demand; it joins the pool when
    // recycled.
    Object& second = ObjectPool::Spawn(coin, screen);
    EXPECT_EQ(ObjectPool::CountSpawned(coin), 2);
    EXPECT_FALSE(ObjectPool::Recycle(second));
    EXPECT_FALSE(ObjectPool::Recycle(first));
    EXPECT_EQ(screen.ChildCount(), 0u);

    // The second copy was recycled first, so it has waited longest and goes out first.
    EXPECT_EQ(&ObjectPool::Spawn(coin, screen, {10, 20}), &second);
    EXPECT_TRUE(second.ActiveInHierarchy());
    EXPECT_EQ(second.Transform().LocalPosition(), Engine::Vec2(10, 20));
}

TEST_F(Pools, ACopyFromNoPoolIsDestroyedWhenRecycled) {
    const Handle<Object> copy = ObjectPool::Spawn(coin, screen);
    EXPECT_TRUE(ObjectPool::Recycle(*copy));
    // Destruction takes effect with the frame, and only then does the handle turn empty.
    Step();
    EXPECT_FALSE(copy);
}

TEST_F(Pools, NeverHandsOutACopyThatIsDestroyedOrAboutToBe) {
    ObjectPool::CreatePool(coin, 4);
    Object& dialog = screen.CreateChild("Dialog");
    ObjectPool::Spawn(coin, dialog);
    dialog.Destroy();
    // Of four copies one went down with the dialog and three wait. The first of these is gone
    // after the Step, the second is merely marked for destruction, so the third must be handed
    // out.
    const std::vector<Object*> waiting = ObjectPool::GetPooled(coin);
    waiting[0]->Destroy();
    Step();
    waiting[1]->Destroy();

    EXPECT_EQ(&ObjectPool::Spawn(coin, screen), waiting[2]);
    // The copy lost with the dialog no longer counts as spawned.
    EXPECT_EQ(ObjectPool::CountSpawned(coin), 1);
}

}  // namespace
}  // namespace Velmora

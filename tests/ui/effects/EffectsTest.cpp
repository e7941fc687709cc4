/*
 * Checks effects that are borrowed from a pool for a limited time, and the routines that move,
 * turn, scale and shake an object. The tests spawn or start them on a small icon in a row, let
 * game time pass, and compare positions, callbacks and the pool with what should be left.
 */
#include "engine/canvas/Canvas.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/pools/ObjectPool.h"
#include "support/engine/EngineTest.h"
#include "ui/effects/AutoMove.h"
#include "ui/effects/EffectUtil.h"

namespace Velmora {
namespace {

using Engine::Object;
using Engine::SortingLayer;
using Engine::Vec2;

// Members are initialised before the constructor's body runs, so the prefab is named before its
// file is written and must not be loaded until a test uses it. The row has to be declared ahead of
// the icon, which is its child.
class EffectsTest : public Testing::EngineTest {
protected:
    EffectsTest() {
        WriteAsset("Prefabs/Glitter.xml", R"(
            <Object name="Glitter">
              <ParticleSystem sprites="Common/fx-star"/>
              <Object name="Hidden" active="false"><Canvas/></Object>
            </Object>)");
    }

    const Engine::Prefab glitter{"Prefabs/Glitter"};
    Object& row = Build(R"(<Object name="Row" size="200 100"><Object name="Icon" position="10 20"/></Object>)");
    Object& icon = row.Child(0);
    Engine::RoutineRunner runner;
};

TEST_F(EffectsTest, AnEffectIsSortedShapedAndReturnedToItsPool) {
    ObjectPool::CreatePool(glitter, 1);
    int recycled = 0;
    const EffectUtil::Options options{.layerId = SortingLayer::Screen, .recycleCallback = [&] { ++recycled; }};
    // With no time to live, nothing is spawned.
    EXPECT_EQ(EffectUtil::SpawnEffect(glitter, row, 0, options), nullptr);

    const Object* effect = EffectUtil::SpawnParticleEffect(glitter, row, 0.5F, options);
    // The emitter's shape follows the row's size at a hundredth: 200 by 100 gives 2 by 1.
    EXPECT_EQ(effect->GetComponent<Engine::ParticleSystem>()->ShapeScale(), Vec2(2, 1));
    // The canvas sits on an inactive child, which has to be sorted as well.
    EXPECT_EQ(effect->Child(0).GetComponent<Engine::Canvas>()->GetSortingLayer(), SortingLayer::Screen);

    Object* doomed = EffectUtil::SpawnEffectBehind(glitter, icon, 0.5F, {5, 5}, 1, options);
    EXPECT_EQ(doomed->SiblingIndex(), 0U);
    // The icon's own (10, 20) plus the offset (5, 5), in the space of the row they share.
    EXPECT_EQ(doomed->Transform().LocalPosition(), Vec2(15, 25));
    // Gone before its half second is over, so it neither calls back nor returns to the pool: both
    // counts below stay at 1.
    doomed->Destroy();

    Wait(0.6);
    EXPECT_EQ(recycled, 1);
    EXPECT_EQ(ObjectPool::CountPooled(glitter), 1);
}

TEST_F(EffectsTest, MovesFollowTheirPathAndEndExactly) {
    runner.Start(AutoMove::CurveFrom(icon, {10, 220}, {-190, 20}, 1));
    runner.Start(AutoMove::RotateTo(icon, 340, 1));
    // Without a duration the end value holds as soon as the routine starts, before any frame.
    runner.Start(AutoMove::ScaleTo(icon, {2, 2}, 0, Engine::EaseType::BackOut));
    EXPECT_EQ(icon.Transform().LocalScale(), Vec2(2, 2));

    Step(29);
    // Half way, the icon is 50 to the left of the straight line between (10, 220) and (10, 20), so
    // the path is bent.
    EXPECT_NEAR(icon.Transform().LocalPosition().x, -40, 5);
    EXPECT_NEAR(icon.Transform().LocalPosition().y, 120, 5);
    // 340 degrees is reached by the short way, through -20: half of that is -10, not 170.
    EXPECT_NEAR(icon.Transform().LocalRotation(), -10, 1);
    Wait(0.6);
    EXPECT_EQ(icon.Transform().LocalPosition(), Vec2(10, 20));

    runner.Start(AutoMove::Shake(icon, 30, 0.2F));
    EXPECT_NE(icon.Transform().LocalPosition(), Vec2(10, 20));
    Wait(0.3);
    EXPECT_EQ(icon.Transform().LocalPosition(), Vec2(10, 20));
}

TEST_F(EffectsTest, AFlightTouchesOnceAndThenFinishes) {
    // Collects the callbacks in order, so that a second touch or an early finish would show.
    std::string heard;
    AutoMove::Flight flight;
    flight.target = {500, 0};
    flight.duration = 0.5F;
    flight.targetWidth = 200;
    flight.onColliderEnter = [&] { heard += "touch "; };
    flight.moveFinished = [&] { heard += "finish"; };
    runner.Start(AutoMove::LineToWorld(icon, flight));

    Wait(0.4);
    EXPECT_EQ(heard, "touch ");
    Wait(0.2);
    EXPECT_EQ(heard, "touch finish");
}

}  // namespace
}  // namespace Velmora

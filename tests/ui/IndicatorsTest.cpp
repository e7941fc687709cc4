/*
 * Shows bars, dots and counters from templates or short XML, lets frames pass and samples what is
 * displayed at chosen moments. The animations are read through sizes, alpha and scale, so the
 * waits between the checks are part of what is tested.
 */
#include "engine/canvas/CanvasGroup.h"
#include "support/engine/CanvasTest.h"
#include "ui/indicators/AnimationHolder.h"
#include "ui/indicators/ProgressBar.h"

namespace Testing {
namespace {

using namespace Velmora;

using IndicatorsTest = CanvasTest;

TEST_F(IndicatorsTest, ABarEasesFromItsLeftEndAndItsCloneShowsTheSame) {
    Engine::Object& canvas = Show(R"(<Include template="Common/Bar" size="410 50"/>)");
    auto& bar = The<ProgressBar>("Bar");
    const Engine::RectTransform& fill = At("Bar/Fill").Transform();
    EXPECT_EQ(fill.Size().x, 0);

    bar.SetProgress(0.5F);
    Step(12);
    EXPECT_NEAR(bar.DisplayProgress(), 0.32, 0.01);
    Wait(2);
    // The full fill is 400 wide, 5 less than the bar on each side, so half is 200. Its left edge
    // stays at -200 while it grows.
    EXPECT_NEAR(fill.Size().x, 200, 1);
    EXPECT_FLOAT_EQ(fill.LocalPosition().x + fill.LocalRect().Min().x, -200);
    EXPECT_FLOAT_EQ(canvas.Instantiate(At("Bar")).Find("Fill")->Transform().Size().x, 200);

    // Eased again once it has come to rest.
    bar.SetProgress(0.25F);
    Wait(2);
    EXPECT_NEAR(fill.Size().x, 100, 1);

    // Passing false skips the easing, so no frame is needed. 1.2 is cut to 1, or the fill would be
    // 480 wide.
    bar.SetProgress(1.2F, false);
    EXPECT_EQ(fill.Size(), Engine::Vec2(400, 40));
}

TEST_F(IndicatorsTest, ASlowFrameDoesNotMakeABarOvershoot) {
    Show(R"(<Include template="Common/Bar"/>)");
    The<ProgressBar>("Bar").SetProgress(1);
    // One frame of a whole second, longer than the easing needs, must land on the goal exactly.
    GetWorld().Step(1);
    EXPECT_EQ(The<ProgressBar>("Bar").DisplayProgress(), 1);
}

TEST_F(IndicatorsTest, ARedDotKeepsPulsing) {
    Show(R"(<Include template="Common/RedDot"/>)");
    // A round lasts 1.6 seconds, so the second one meets the same two phases and shows that the
    // pulse loops.
    for (int pulse = 0; pulse < 2; ++pulse) {
        Wait(0.7);
        EXPECT_LT(The<Engine::CanvasGroup>("RedDot").Alpha(), 0.1);
        Wait(0.8);
        EXPECT_EQ(The<Engine::CanvasGroup>("RedDot").Alpha(), 1);
        Wait(0.1);
    }
}

TEST_F(IndicatorsTest, ACounterRestsAfterItsPunch) {
    Show(R"(<Object name="Cash"><AnimationHolder/></Object>)");
    auto& holder = The<AnimationHolder>("Cash");
    Wait(0.1);
    EXPECT_EQ(holder.Transform().LocalScale().x, 1);

    holder.RestartAnimation();
    Wait(0.1);
    EXPECT_NEAR(holder.Transform().LocalScale().x, 1.1, 0.01);
    // After 0.25 seconds the scale is back at 1, but the animation still counts as playing until
    // its rest is over, before 0.35.
    Wait(0.15);
    EXPECT_EQ(holder.Transform().LocalScale().x, 1);
    EXPECT_TRUE(holder.IsPlaying());
    Wait(0.1);
    EXPECT_FALSE(holder.IsPlaying());
}

}  // namespace
}  // namespace Testing

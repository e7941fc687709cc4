/*
 * Runs an animator whose states move, scale and turn objects along curves, and reads the
 * transforms after a set time. Tracks name their targets by path, so a cloned badge must drive its
 * own children.
 */
#include "engine/tween/Animator.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

using AnimatorTest = Testing::EngineTest;

constexpr std::string_view Badge = R"(
<Object name="Badge">
  <Animator play="Enter"><states>
    <State key="Enter" next="Idle"><tracks><Track target="." property="scale" curve="0 0, 0.5 1"/></tracks></State>
    <State key="Idle" loop="true"><tracks><Track target="Rays" property="rotation" curve="0 0, 1 360"/></tracks></State>
    <State key="Exit"><tracks><Track target="Rays" property="x" curve="0 10, 1 110"/></tracks></State>
  </states></Animator>
  <Object name="Rays" position="7 0"/>
</Object>)";

TEST_F(AnimatorTest, ACloneRunsFromStateToStateOnItsOwnObjects) {
    Object& original = Build(Badge);
    original.RequireComponent<Animator>().Stop();
    Object& badge = GetWorld().Persistent().Instantiate(original);
    // The first key of Enter applies at once, before any step, so the badge is not seen at full
    // size first.
    EXPECT_EQ(badge.Transform().LocalScale().x, 0);
    Wait(1.75);
    EXPECT_EQ(badge.Transform().LocalScale().x, 1);
    // Enter takes 0.5 seconds and leaves 1.25 for Idle, which is one turn and 90 degrees. One
    // frame at 60 a second is 6 degrees, hence the tolerance.
    EXPECT_NEAR(badge.Find("Rays")->Transform().LocalRotation(), 90, 7);
    EXPECT_EQ(original.Find("Rays")->Transform().LocalRotation(), 0);
}

TEST_F(AnimatorTest, HoldsTheEndOfAStateRunsBackAndRestoresWhenHidden) {
    Object& badge = Build(Badge);
    auto& animator = badge.RequireComponent<Animator>();
    const RectTransform& rays = badge.Find("Rays")->Transform();
    animator.Play("Exit");
    Wait(2);
    EXPECT_EQ(rays.AnchoredPosition().x, 110);

    animator.SetSpeed(2);
    animator.PlayBackwards();
    Wait(0.25);
    // A quarter second at double speed goes back half the curve, from 110 to 60.
    EXPECT_NEAR(rays.AnchoredPosition().x, 60, 0.1);

    badge.SetActive(false);
    animator.Play("Exit");
    // Hiding restores the position from before the animation, and Play on a hidden object starts
    // nothing.
    EXPECT_EQ(rays.AnchoredPosition().x, 7);
    EXPECT_EQ(animator.CurrentState(), "");
}

TEST_F(AnimatorTest, AnUnknownStateIsAnError) {
    EXPECT_THROW(Build(R"(<Object name="A"><Animator play="Nope"><states/></Animator></Object>)"), FieldError);
    EXPECT_THROW(Build(Badge).RequireComponent<Animator>().Play("Nope"), std::logic_error);
}

}  // namespace
}  // namespace Engine

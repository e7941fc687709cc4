/*
 * Drives tweens and sequences on a box through exact amounts of time, then checks the value, the
 * callbacks and whether the tween is still alive. Callbacks append marks to a shared string, which
 * gives their order and number. The last two tests need no world: they check the easing functions
 * and animation curves by themselves.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tweens.h"
#include "support/Allocations.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

constexpr float Close = 1e-3F;

class TweenTest : public Testing::EngineTest {
protected:
    float Scale() const { return box.Transform().LocalScale().x; }
    // Linear easing makes the expected value at a given time simple proportion.
    Tween Grow(float to, float seconds) { return Tweens::Scale(box, to, seconds).SetEase(Ease::Linear); }
    Tween::Callback Note(char mark) {
        return [this, mark] { notes += mark; };
    }

    Object& box = GetWorld().Persistent().CreateChild("Box");
    std::string notes;
};

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndEndsExactlyOnTime) {
    const Tween tween = Tweens::Scale(box, 0.3F, 0.5F).SetDelay(0.25F).OnStart(Note('s')).OnComplete(Note('c'));
    Wait(0.2);
    // Set during the delay, so the tween has to read its start value when the delay ends and not
    // when it is made.
    box.Transform().SetLocalScale(2.3F);
    EXPECT_EQ(notes, "");
    Wait(0.3);
    // Half of the 0.5 seconds has passed. QuadOut of 0.5 is 0.75, so the scale is 2.3 - 1.5 = 0.8.
    EXPECT_NEAR(Scale(), 2.3F - 2 * Ease::QuadOut(0.5F), Close);
    Wait(0.25);
    EXPECT_EQ(Scale(), 0.3F);
    EXPECT_EQ(notes, "sc");
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, AYoyoSwingsForEverPausesAndAllocatesNothing) {
    const Tween pulse = Grow(2, 1).SetLoops(Tween::Forever, LoopType::Yoyo);
    Wait(1.25);
    // After one full swing to 2 it is a quarter of the way back.
    EXPECT_NEAR(Scale(), 1.75F, Close);
    pulse.Pause();
    Wait(1);
    EXPECT_NEAR(Scale(), 1.75F, Close);
    pulse.Play();

    const size_t before = Testing::AllocationCount();
    for (int i = 0; i < 404; ++i) GetWorld().Step(0.25);
    EXPECT_EQ(Testing::AllocationCount(), before);
    // 404 steps of 0.25 add 101 seconds to the 1.25. At 102.25 an even number of swings is done
    // and the scale is a quarter of the way up.
    EXPECT_NEAR(Scale(), 1.25F, Close);
}

TEST_F(TweenTest, ASequencePlaysItsMembersInTurnInEveryLoop) {
    auto& group = box.AddComponent<CanvasGroup>();
    Tweens::Sequence(box)
        .AppendCallback(Note('a'))
        .Append(Grow(2, 0.2F))
        .AppendInterval(0.1F)
        .Append(Grow(4, 0.2F).OnComplete(Note('b')))
        .Join(Tweens::Fade(group, 0, 0.2F).SetEase(Ease::Linear))
        .AppendCallback(Note('c'))
        .SetLoops(2)
        .OnComplete(Note('!'));
    Wait(0.4);
    // The second growth runs from 0.3 to 0.5 seconds, so this is halfway from 2 to 4, with the
    // joined fade halfway too.
    EXPECT_NEAR(Scale(), 3, Close);
    EXPECT_NEAR(group.Alpha(), 0.5F, Close);
    Wait(0.2);
    // One loop lasts 0.5 seconds, so this is 0.1 into the second. Scale and alpha went back to
    // their first values before it began.
    EXPECT_NEAR(Scale(), 1.5F, Close);
    EXPECT_EQ(group.Alpha(), 1);
    Wait(1);
    EXPECT_EQ(Scale(), 4);
    EXPECT_EQ(notes, "abcabc!");
}

TEST_F(TweenTest, AKeptSequenceRestartsFromWhereItFirstBegan) {
    const Tween punch =
        Tweens::Sequence(box).Append(Grow(2, 0.1F)).Append(Grow(1, 0.1F)).SetAutoKill(false).OnStart(Note('s')).Pause();
    Wait(1);
    punch.Restart();
    Wait(0.15);
    EXPECT_NEAR(punch.Position(), 0.15F, Close);
    punch.Restart();
    // Restart puts the scale back at once, without waiting for a step. It stood at 1.5, halfway
    // through the second member.
    EXPECT_EQ(Scale(), 1);
    Wait(1);
    EXPECT_FALSE(punch.IsPlaying());
    punch.Restart();
    Wait(0.05);
    EXPECT_NEAR(Scale(), 1.5F, Close);
    // Each of the three restarts counts as a new start.
    EXPECT_EQ(notes, "sss");
}

TEST_F(TweenTest, DiesWithItsTargetWhileASequenceGoesOnWithoutADeadMember) {
    Object& child = box.CreateChild("Child");
    const Tween move = Tweens::LocalMoveY(child, 400, 1).OnComplete(Note('x'));
    Tweens::Sequence(box).Append(Tweens::Scale(child, 2, 1)).AppendCallback(Note('a'));
    Wait(0.5);
    child.Destroy();
    Wait(1);
    EXPECT_FALSE(move.IsAlive());
    // Using the handle of a dead tween does nothing; move does not come back and its x is never
    // noted.
    move.Restart();
    EXPECT_EQ(notes, "a");
}

TEST_F(TweenTest, CallbacksMayKillRestartAndMakeTweensOrFail) {
    Tween killed = Tweens::Sequence(box);
    // Killing the sequence from its own callback drops the callbacks after it and the completion,
    // so no x is heard.
    killed.AppendCallback([&] { killed.Kill(); }).AppendCallback(Note('x')).OnComplete(Note('x'));

    Tween restarted = Tweens::Wait(box, 0.1F);
    restarted.OnComplete([&] {
        notes += 'r';
        if (notes.size() < 3) restarted.Restart();
        // Makes many tweens while the tweens are being updated, so their storage may have to grow
        // under the running callback.
        for (int i = 0; i < 50; ++i) Grow(2, 0.1F);
    });

    auto owner = std::make_unique<Tracked>();
    // The setter destroys the tween's own target, so the tween dies there and its completion is
    // not called.
    Tweens::Value(*owner, 0, 1, 0, [&](float) { owner.reset(); }).OnComplete(Note('x'));

    ExpectLog("out of luck");
    const Tween failing = Grow(2, 9).OnUpdate([] { throw std::runtime_error("out of luck"); });
    Wait(1);
    EXPECT_EQ(notes, "rrr");
    EXPECT_FALSE(restarted.IsAlive());
    // It had 9 seconds to run, so it ended because of the exception, not by finishing.
    EXPECT_FALSE(failing.IsAlive());
}

TEST(Ease, FollowsTheEquations) {
    for (int type = -1; type <= 19; ++type) {
        const Easer ease = Ease::FromType(static_cast<EaseType>(type));
        EXPECT_NEAR(ease(0), 0, Close) << type;
        EXPECT_NEAR(ease(1), 1, Close) << type;
    }
    EXPECT_EQ(Ease::FromType(EaseType::BackOut), &Ease::BackOut);
    // A number without an easing of its own falls back to Linear.
    EXPECT_EQ(Ease::FromType(static_cast<EaseType>(19)), &Ease::Linear);
    EXPECT_FLOAT_EQ(Ease::QuadOut(0.2F), 0.36F);
    EXPECT_FLOAT_EQ(Ease::QuadInOut(0.5F), 0.5F);
    // BackIn dips below zero before it rises.
    EXPECT_NEAR(Ease::BackIn(0.42F), -0.1F, Close);
}

TEST(AnimationCurve, PassesThroughItsKeysWithoutSwingingPastThem) {
    const AnimationCurve pop = *AnimationCurve::Parse("0 0, 0.1 1.1, 0.9 1, 1 1");
    EXPECT_EQ(pop.Evaluate(-1), 0);
    EXPECT_EQ(pop.Evaluate(0.1F), 1.1F);
    EXPECT_EQ(pop.Evaluate(5), 1);
    // Between these keys the curve stays within 1 and 1.1, that is within 0.05 of 1.05, apart from
    // rounding.
    for (float t = 0.1F; t < 1; t += 0.01F) EXPECT_NEAR(pop.Evaluate(t), 1.05F, 0.05F + 1e-5F);

    EXPECT_FLOAT_EQ(AnimationCurve::Parse("0 0, 2 4")->Evaluate(0.5F), 1);
    // The third number is the slope at the key. Slopes 0 and 2 pull the middle from 0.5 down to
    // 0.25.
    EXPECT_FLOAT_EQ(AnimationCurve::Parse("0 0 0, 1 1 2")->Evaluate(0.5F), 0.25F);
    // In turn: two keys at one time, times going backwards, a missing value, a value that is no
    // number, and too many numbers.
    for (const char* bad : {"0 0, 0 1", "1 0, 0 1", "0 0, 1", "0 x", "0 0 0 0 0"}) {
        EXPECT_FALSE(AnimationCurve::Parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace Engine

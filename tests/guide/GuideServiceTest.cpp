/*
 * Checks which tutorial starts and when: several set off by one event, one whose conditions pass
 * late, one cut short by new screens, and files that cannot be read. Tutorials are written first
 * and Enter then loads them and fires the entering of the screen. One that fired but could not
 * start may be tried again a little later, which is why the tests wait 600 ms before they judge.
 */
#include "economy/BusinessService.h"
#include "economy/business/Business.h"
#include "guide/GuideTest.h"
#include "guide/overlay/GuideDialog.h"
#include "ui/dialog/UIManager.h"

namespace Testing {
namespace {

using namespace Velmora;
using namespace std::chrono_literals;
using testing::HasSubstr;

class GuideServiceTest : public GuideTest {
protected:
    /// A tutorial of one step, which ends at a tap.
    static std::string OneStep(std::string_view triggers, std::string_view conditions = {}) {
        return fmt::format(
            "<GuideMaskNode maskType='CloseGuideMask' autoNext='false'><triggers>{}</triggers>"
            "<conditions>{}</conditions></GuideMaskNode>",
            triggers, conditions);
    }

    // The files have to be in place before this call, since loading comes first and the event only
    // reaches tutorials that were loaded.
    static void Enter() {
        Guide().InitGuideData();
        Guide().OnEnterScreen();
    }

    static constexpr std::string_view OnEnter = "<GuideTriggerEnterGame/>";
};

TEST_F(GuideServiceTest, OfSeveralThatFireTheFirstRunsAndThoseThatAskForItAreRetried) {
    Boot();
    // This one is written with empty attributes and does not start, although it comes first and
    // its trigger fires. 202 is therefore the first to run.
    Write(201, OneStep(OnEnter), "");
    Write(202, OneStep(OnEnter));
    Write(203, OneStep(OnEnter), "forceGuide='true' cacheGuideTriggerSucc='false'");
    Write(204, OneStep(OnEnter));
    Write(205, OneStep(OnEnter));
    Write(206, OneStep("<GuideTriggerGuideFinished guideId='205'/>"));
    Enter();
    EXPECT_TRUE(Guide().IsInGuide(202));

    // With 204 finished by force and 203 not keeping its trigger, 205 is the only one left for the
    // retry.
    Guide().ForceFinishGuide(204);
    game->Tap("CloseGuideMask");
    EXPECT_TRUE(Guide().IsFinished(202));
    game->WaitUntil(
        "the retry", [] { return Guide().InGuide(); }, 600ms);
    EXPECT_TRUE(Guide().IsInGuide(205));

    bool closedFirst = false;
    // The event must arrive when 205 is closed and no tutorial is running yet. By the time
    // EndGuide returns, 206 has already started from the finish of 205.
    const auto closing =
        Guide().OnCloseGuide.Subscribe([&](int id) { closedFirst |= id == 205 && !Guide().InGuide(); });
    UIManager::Instance().GetDialog<GuideDialog>()->EndGuide();
    EXPECT_TRUE(closedFirst);
    EXPECT_TRUE(Guide().IsInGuide(206));

    game->Tap("CloseGuideMask");
    // Another retry period passes to show that neither 201 nor 203 starts late.
    game->Wait(600ms);
    EXPECT_FALSE(Guide().InGuide());
}

TEST_F(GuideServiceTest, OneThatFiredEarlyStartsWhenItsConditionsPassAndTheSwitchIsOn) {
    Boot();
    Write(201, OneStep("<GuideTriggerBusinessBuild businessId='2'/>",
                       "<GuideConditionBusinessBuildState businessId='3' buildState='true'/>"));
    Enter();
    // The trigger fires here while business 3 is still missing, so the tutorial is kept for later.
    BusinessService::Instance().FindBusinessById(2)->Build(false);
    game->Wait(600ms);
    // The switch goes off before the condition is met. Building business 3 then starts nothing,
    // and turning the switch on is enough without a second trigger.
    Guide().SetGuideSwitch(false);
    BusinessService::Instance().FindBusinessById(3)->Build(false);
    game->Wait(600ms);
    EXPECT_FALSE(Guide().InGuide());

    Guide().SetGuideSwitch(true);
    game->Wait(600ms);
    EXPECT_TRUE(Guide().IsInGuide(201));
}

TEST_F(GuideServiceTest, OneThatARebuildOfTheScreensCutsShortStartsOver) {
    Boot();
    Write(201, fmt::format("<GuideMaskNode maskType='FullScreen'><triggers>{}</triggers></GuideMaskNode>"
                           "<GuideClickUiNode path='ROWS/2' eventType='Next' autoNext='false'/>",
                           OnEnter));
    Enter();
    // After so long an absence the screens are built anew. The mask belongs to the first step, so
    // finding it active shows that the tutorial began again from there.
    game->Away(25h);
    EXPECT_TRUE(Guide().IsInGuide(201));
    EXPECT_TRUE(game->IsActive("FullScreenMask"));
}

TEST_F(GuideServiceTest, ABrokenFileIsAnErrorThatNamesItsLine) {
    Boot();
    // Each text breaks in its own way: an unknown step, an action without a usable function, and a
    // trigger and a condition that refer to a tutorial that does not exist. Loading has to throw
    // for all four, and the steps stand on the second line of the file.
    for (const std::string& steps : {
             std::string("<GuideDanceNode/>"),
             std::string("<GuideActionNode><events><Action function='None'/></events></GuideActionNode>"),
             OneStep("<GuideTriggerGuideFinished guideId='999'/>"),
             OneStep(OnEnter, "<GuideConditionGuideNoFinished guideId='999'/>"),
         }) {
        Write(201, steps);
        EXPECT_THAT([] { Guide().InitGuideData(); },
                    testing::ThrowsMessage<Engine::FieldError>(HasSubstr("GuideConfigs/Test201.xml:2")))
            << steps;
    }
}

}  // namespace
}  // namespace Testing

/*
 * Plays short tutorials written as XML and checks what the overlay shows and which taps get
 * through to the game beneath it. Run stores the steps as a new tutorial, loads it and enters the
 * screen, which sets off an opening mask step and then the given steps in order. A step with
 * autoNext set to false holds the tutorial until a tap or an end condition lets it go on. Several
 * tests tell from the customer count of business 1, which starts at one, whether a tap arrived.
 */
#include "economy/BusinessService.h"
#include "economy/business/Business.h"
#include "guide/GuideTest.h"
#include "playtest/ScenePaths.h"
#include "ui/settings/text/UILocalizationSettings.h"

namespace Testing {
namespace {

using namespace Velmora;
using namespace std::chrono_literals;
using Engine::Vec2;

class GuideOverlay : public GuideTest {
protected:
    void SetUp() override { Boot(SaveWith().Business(1).Cash(1, 1)); }

    // The id goes up before the file is written, so a second run in the same test is a new
    // tutorial and not one already finished. Afterwards id names the tutorial that ran last.
    void Run(std::string_view steps) {
        Write(++id, fmt::format("<GuideMaskNode maskType='FullScreen'><triggers><GuideTriggerEnterGame/></triggers>"
                                "</GuideMaskNode>{}",
                                steps));
        Guide().InitGuideData();
        Guide().OnEnterScreen();
    }

    // The result of the search is used unchecked, so the path has to exist.
    static Engine::RectTransform& At(std::string_view path) { return Playtest::ScenePaths::Find(path)->Transform(); }
    static int Customers() { return BusinessService::Instance().FindBusinessById(1)->CustomerCount(); }

    int id = 200;
};

TEST_F(GuideOverlay, TheFirstRowShowsThroughTheMaskAndTakesTapsUntilTheEndConditionsPass) {
    Run(R"(<GuideClickUiNode path="ROWS/1" clickElement="Open/BuyCustomers" autoNext="false"><endConditions>
             <GuideConditionBusinessCustomerCount businessId="1" minCustomerCount="3"/>
           </endConditions></GuideClickUiNode>)");
    EXPECT_TRUE(game->IsActive("BusinessMask"));
    EXPECT_FALSE(game->IsActive("FullScreenMask"));
    EXPECT_EQ(game->Look().buttons.size(), 1U);

    // This tap lands outside the open row and is swallowed. The next one raises the count from 1
    // to 2, which is short of the 3 asked for, so the tutorial holds until another purchase.
    game->TapAt("Content/2/Locked");
    game->TapAt("Content/1/Open/BuyCustomers");
    EXPECT_EQ(Customers(), 2);
    EXPECT_TRUE(Guide().InGuide());
    game->TapAt("Content/1/Open/BuyCustomers");
    EXPECT_EQ(Customers(), 3);
    EXPECT_TRUE(Guide().IsFinished(id));
}

TEST_F(GuideOverlay, ACopyStandsInForItsHiddenTargetAndFollowsIt) {
    Run(R"(<GuideClickUiNode path="ROWS/2" clickElement="Locked/Cover/Sign/Unlock" hideOrigin="true"/>
           <GuideArrowNode path="ROWS/2" direction="Up" offset="0 -10" autoNext="false" clearAtEnd="true"/>
           <GuideEndNode/>)");
    EXPECT_FALSE(game->IsActive("Content/2"));
    const Vec2 before = At("Copies/2").WorldPosition();
    // The list moves up while the real row is hidden. The copy has to go along, or it would no
    // longer lie over the place it stands for.
    At(Rows).SetAnchoredPosition(At(Rows).AnchoredPosition() + Vec2(0, 100));
    game->Wait(300ms);
    EXPECT_GT(At("Copies/2").WorldPosition().y, before.y);
    EXPECT_EQ(At("HandContent").LocalRotation(), -90);
    EXPECT_NEAR(At("HandContent").LocalPosition().y, -40, 1);

    // The tap on the copy does the work of the real button, and after it the copy goes and the row
    // comes back.
    game->TapAt("Copies/2/Locked/Cover/Sign/Unlock");
    EXPECT_TRUE(BusinessService::Instance().FindBusinessById(2)->IsBuilt());
    EXPECT_TRUE(game->IsActive("Content/2"));
    EXPECT_FALSE(game->IsActive("Copies/2"));
    EXPECT_TRUE(Guide().InGuide());
}

TEST_F(GuideOverlay, TheClickAreaAndItsActionCanBeTakenFromOtherObjects) {
    // The click step sets up the tap, the second step borrows the action of another button, and
    // the last puts the click area over row 3. A child name that does not exist is passed over
    // without ending the tutorial.
    Run(R"(<GuideClickUiNode path="ROWS/2" eventType="Next"/>
           <GuideCopyEventNode path="ROWS/1/Open/BuyCustomers"/>
           <GuideDialogChildsActiveNode><children>
             <Child name="FullScreenMask" active="false"/><Child name="Nobody" active="true"/>
           </children></GuideDialogChildsActiveNode>
           <GuideClickAreaNode path="ROWS/3" areaSize="100 50" autoNext="false"/>)");
    EXPECT_FALSE(game->IsActive("FullScreenMask"));
    EXPECT_NEAR(At("ClickArea").Size().x, 120, 0.01);
    game->Step();
    game->TapAt("Content/3");
    // The tap fell on row 3 but bought a customer for business 1, whose button lent its action.
    EXPECT_EQ(Customers(), 2);
    EXPECT_FALSE(Guide().InGuide());
}

TEST_F(GuideOverlay, ADialogueGoesLineByLineOrStaysUntilItsExit) {
    // The first dialogue waits for a tap on each of its two lines. The second goes straight on to
    // the wait step, so its line stays up until the exit step takes it away.
    Run(R"(<GuideCharacterDialogueNode autoNext="false" fullScreenClickArea="true"><lines>
             <Line character="0" faceRight="true" text="story.opening.1"/><Line character="1" text="story.opening.2"/>
           </lines></GuideCharacterDialogueNode>
           <GuideCharacterDialogueNode><lines><Line character="1" text="story.opening.3"/></lines></GuideCharacterDialogueNode>
           <GuideWaitNode waitTime="0.5"/>
           <GuideDialogueExitNode/>)");
    EXPECT_EQ(game->TextOf("LeftLine"), EnglishText("story.opening.1"));
    game->Tap("ClickArea");
    EXPECT_FALSE(game->IsActive("LeftContent"));
    EXPECT_EQ(game->TextOf("RightLine"), EnglishText("story.opening.2"));
    game->Tap("ClickArea");
    // This outlasts the half second of the wait step, and the line can still be read here. The
    // tutorial is over only after the further 300 ms.
    game->Wait(600ms);
    EXPECT_FALSE(game->IsActive("LeftCharacter"));
    EXPECT_EQ(game->TextOf("RightLine"), EnglishText("story.opening.3"));
    game->Wait(300ms);
    EXPECT_TRUE(Guide().IsFinished(id));
}

TEST_F(GuideOverlay, ALineWithoutATextIsEmptyAndHoldsNothingUp) {
    Run(R"(<GuideCharacterDialogueNode autoNext="false" fullScreenClickArea="true"><lines>
             <Line character="1" text="nowhere"/><Line character="1" text="story.opening.2"/>
           </lines></GuideCharacterDialogueNode>)");
    // The unknown key must not appear on screen in place of its text. One tap is then enough to
    // reach the next line.
    EXPECT_THAT(game->Look().texts, Not(Contains(testing::Field(&Playtest::Screen::ShownText::text, "nowhere"))));
    game->Tap("ClickArea");
    EXPECT_EQ(game->TextOf("RightLine"), EnglishText("story.opening.2"));
}

TEST_F(GuideOverlay, ATapThatOutrunsAWaitMovesOnOnlyOnce) {
    // The tap skips the wait and brings up the last step at once. When the 0.3 seconds then run
    // out, they must not move the tutorial on again, as that would end it.
    Run(R"(<GuideClickUiNode path="ROWS/2" eventType="Next"/><GuideWaitNode waitTime="0.3"/>
           <GuideClickAreaNode fullScreen="true" autoNext="false"/>)");
    game->Tap("ClickArea");
    game->Wait(400ms);
    EXPECT_TRUE(Guide().InGuide());
}

TEST_F(GuideOverlay, TheClosingMaskCanPassItsTapOn) {
    // With clickEventPost the same tap closes the mask and also reaches the button under it.
    Run(R"(<GuideMaskNode maskType="CloseGuideMask" clickEventPost="true" autoNext="false"/>)");
    game->TapAt("Content/1/Open/BuyCustomers");
    EXPECT_EQ(Customers(), 2);
    EXPECT_TRUE(Guide().IsFinished(id));
}

TEST_F(GuideOverlay, AStepWhoseObjectIsMissingEndsTheTutorial) {
    for (const std::string_view step : {"GuideClickUiNode", "GuideArrowNode direction='Up'", "GuideClickAreaNode",
                                        "GuideCopyEventNode", "GuideAutoScrollNode scrollView='Canvas'"}) {
        // The log has to be announced before the run, and Run raises the id first, hence id + 1.
        ExpectLog(fmt::format("GuideUiGameObjectPath = Nowhere is Error!!GuideId = {}", id + 1));
        Run(fmt::format("<{} path='Nowhere'/><GuideEndNode/>", step));
        EXPECT_FALSE(Guide().InGuide()) << step;
        // A tutorial that breaks off in this way still counts as finished.
        EXPECT_TRUE(Guide().IsFinished(id)) << step;
    }
}

}  // namespace
}  // namespace Testing

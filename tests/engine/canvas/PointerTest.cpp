/*
 * Sends simulated pointer, wheel, key and text events to small canvas layouts and checks which
 * object hears them and where a scrolled list ends up. A test shows its layout, presses, moves and
 * steps the world, then reads either the string that a probe has gathered or the position of the
 * list's content. Points are measured from the centre of the canvas with y growing upwards, and a
 * later sibling lies over an earlier one. Reading a probe empties it, so an expectation covers
 * just what came since the previous reading.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/input/Button.h"
#include "engine/canvas/input/EventSystem.h"
#include "engine/canvas/input/GraphicRaycaster.h"
#include "engine/canvas/input/InputField.h"
#include "engine/canvas/input/ScrollRect.h"
#include "engine/scene/ComponentTypes.h"
#include "support/engine/CanvasTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

// Gathers its callbacks as words in one string, so that a single comparison checks both which of
// them came and in what order.
class PointerProbe : public HitArea,
                     public IPointerPressHandler,
                     public IPointerClickHandler,
                     public IPointerHoverHandler {
public:
    /// What it has heard since the last call.
    std::string Heard() { return std::exchange(_heard, {}); }

    void OnPointerDown(const PointerEventData&) override { _heard += "down "; }
    void OnPointerUp(const PointerEventData&) override { _heard += "up "; }
    void OnPointerClick(const PointerEventData&) override { _heard += "click "; }
    void OnPointerEnter(const PointerEventData&) override { _heard += "enter "; }
    void OnPointerExit(const PointerEventData&) override { _heard += "exit "; }

private:
    std::string _heard;
};

// Constructed before any test runs, because the layouts name the probe as an element.
const Registered<PointerProbe> registered;

// The exit comes last because a lifted pointer no longer hovers over anything.
constexpr const char* WholeTap = "enter down up click exit ";

using Pointer = Testing::CanvasTest;

TEST_F(Pointer, APressClicksOnlyWhenItEndsWhereItBegan) {
    // The probe reaches from -50 to 50 and its badge from 40 to 80, so x = 70 is on the child
    // alone. The decoration lies over both but is no raycast target, and the cover is inactive at
    // first.
    Show(R"(<Object name="Probe" size="100"><PointerProbe/>
              <Object name="Badge" size="40" position="60 0"><Image raycastTarget="true"/></Object></Object>
            <Object name="Decoration" size="500"><Image/></Object>
            <Object name="Cover" size="500" active="false"><HitArea/></Object>)");
    auto& probe = The<PointerProbe>("Probe");

    // The release lands on the badge, which handles no clicks itself: press and release both count
    // for the probe above it in the tree.
    Press({0, 0});
    Release({70, 0});
    EXPECT_EQ(probe.Heard(), WholeTap);

    // A point above both shapes: the pointer leaves before it is lifted, so no click follows.
    Press({0, 0});
    Release({0, 70});
    EXPECT_EQ(probe.Heard(), "enter down exit up ");

    // A cancel ends the press without a click, and the release after it adds nothing.
    Press({0, 0});
    Send(Platform::PointerEvent{Platform::PointerEvent::Phase::Cancel});
    Release({0, 0});
    EXPECT_EQ(probe.Heard(), "enter down up exit ");

    // The pointer does not move here: the step alone finds that something now covers the probe.
    // The object that heard the press is still told of the release, even when it has been switched
    // off meanwhile.
    Press({0, 0});
    At("Cover").SetActive(true);
    Step();
    EXPECT_EQ(probe.Heard(), "enter down exit ");
    probe.SetActive(false);
    Release({0, 0});
    EXPECT_EQ(probe.Heard(), "up ");
}

TEST_F(Pointer, PassesThroughWhatIsSwitchedOffOrClipped) {
    Show(R"(<Object name="Back" size="400"><PointerProbe/></Object>
            <Object name="Front" size="100"><GraphicRaycaster/><CanvasGroup alpha="0"/><RectMask/>
              <Object name="Probe" size="300"><PointerProbe/></Object></Object>)");
    // Hearing empties the probe at the back, so one call does not affect the next.
    const auto reachesBack = [&](Vec2 point) {
        Tap(point);
        return The<PointerProbe>("Back").Heard() == WholeTap;
    };
    // The inner probe reaches to 150, but the mask of its parent cuts it at 50. At 0 it takes the
    // tap although its group is fully transparent; at 80 it is clipped and the tap goes through.
    EXPECT_FALSE(reachesBack({0, 0}));
    EXPECT_TRUE(reachesBack({80, 0}));

    The<GraphicRaycaster>("Front").SetEnabled(false);
    EXPECT_TRUE(reachesBack({0, 0}));
    // Enabled again first, so that the group's setting is the sole reason for the next tap to pass
    // through.
    The<GraphicRaycaster>("Front").SetEnabled(true);
    The<CanvasGroup>("Front").SetBlocksRaycasts(false);
    EXPECT_TRUE(reachesBack({0, 0}));
}

TEST_F(Pointer, AButtonThatDestroysItselfIsClickedOnce) {
    Show(R"(<Object name="Close" size="100"><Button/></Object>)");
    auto& button = The<Button>("Close");
    int clicks = 0;
    button.OnClick.Subscribe(button, [&] {
        ++clicks;
        button.GetObject().Destroy();
    });
    Tap({0, 0});
    Tap({0, 0});
    // A press held over a step goes to the same place, in case something still refers to the
    // destroyed button.
    Press({0, 0});
    Step();
    Release({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, ACoveredButtonIsOutOfReachButCanBeHandedAClick) {
    Show(R"(<Object name="Covered" size="100"><PointerProbe/></Object>
            <Object name="Cover" size="300"><HitArea/></Object>
            <Object name="Free" size="100" position="0 400"><PointerProbe/></Object>)");
    EventSystem& events = EventSystem::Instance();
    // The covered probe is hidden at its centre and the cover handles no clicks, which leaves the
    // free one. The raycast lists both hits regardless, the front one first.
    EXPECT_THAT(events.ReachableClickTargets(),
                ElementsAre(testing::Field(&EventSystem::ClickTarget::object, &At("Free"))));
    EXPECT_THAT(events.RaycastAll({0, 0}), ElementsAre(&At("Cover"), &At("Covered")));

    // A click that is handed over skips the raycast and the press, so the probe hears the click
    // alone. The result tells whether anything handled it.
    EXPECT_FALSE(events.SendClick(At("Cover"), {}));
    EXPECT_TRUE(events.SendClick(At("Covered"), {}));
    EXPECT_EQ(The<PointerProbe>("Covered").Heard(), "click ");
}

TEST_F(Pointer, AFieldHasTheKeyboardFromATapOnItUntilATapElsewhere) {
    Show(R"(<Object name="Field" size="400 80"><InputField text="Line" placeholder="Hint"/>
              <Object name="Line" stretch="10"><Text align="left"/></Object><Object name="Hint"/></Object>)");
    auto& field = The<InputField>("Field");
    std::string submitted;
    field.OnSubmit.Subscribe(field, [&] { submitted = field.GetText(); });

    // Without the keyboard the field ignores text, and a backspace in the empty field leaves the
    // hint showing.
    Send(Platform::TextEvent{"early"});
    Tap({0, 0});
    Send(Platform::KeyEvent{Platform::Key::Backspace});
    EXPECT_TRUE(At("Field/Hint").ActiveSelf());
    // The last letter takes two bytes in UTF-8, and one backspace has to remove both.
    Send(Platform::TextEvent{"café"});
    Send(Platform::KeyEvent{Platform::Key::Backspace});
    Send(Platform::KeyEvent{Platform::Key::Enter});
    Tap({0, 500});
    Send(Platform::TextEvent{"late"});

    EXPECT_EQ(submitted, "caf");
    EXPECT_EQ(field.GetText(), "caf");
    EXPECT_FALSE(At("Field/Hint").ActiveSelf());
}

class Scrolling : public Testing::CanvasTest {
protected:
    Scrolling() {
        // A view of 1000 over content of 3000 leaves 2000 to scroll. The row sits 500 below the
        // top of the content, which is the centre of the view, so a press at the origin hits it.
        Show(R"(<Object name="List" size="600 1000"><ScrollRect content="Content"/><RectMask/>
                  <Object name="Content" anchor="top" pivot="top" size="600 3000">
                    <Object name="Row" anchor="top" position="0 -500" size="600 200"><PointerProbe/></Object>
                  </Object></Object>)");
    }

    ScrollRect& List() { return The<ScrollRect>("List"); }
    // Zero at the top, growing to 2000 as the list is scrolled to its end.
    float Scrolled() { return At("List/Content").Transform().AnchoredPosition().y; }

    /// Drags from the centre for ten frames, and holds on.
    void Drag(float distance) {
        // The caller has to release the pointer. Drag(300) moves it by 30 in each of the ten
        // frames.
        Press({0, 0});
        for (int frame = 1; frame <= 10; ++frame) {
            MoveTo({0, distance * static_cast<float>(frame) / 10});
            Step();
        }
    }
};

TEST_F(Scrolling, AShakyTapClicksAndADragDoesNot) {
    // The pointer strays by about 16 units, which is still a tap.
    Press({0, 0});
    Release({5, 15});
    EXPECT_EQ(The<PointerProbe>("List/Content/Row").Heard(), WholeTap);
    EXPECT_EQ(Scrolled(), 0);

    Drag(300);
    // Holding still lets the speed of the drag die away, so the list stays at 300 after the
    // release instead of coasting on.
    Step(60);
    Release({0, 300});
    Step(30);
    EXPECT_EQ(The<PointerProbe>("List/Content/Row").Heard(), "enter down up exit ");
    EXPECT_NEAR(Scrolled(), 300, 0.01);
}

TEST_F(Scrolling, AFlickCoastsUntilItIsCaught) {
    Drag(300);
    // Released straight after the last move, the list keeps its speed and goes well past the 300
    // that it was dragged.
    Release({0, 300});
    Step(15);
    const float coasted = Scrolled();
    EXPECT_GT(coasted, 500);
    Press({0, 0});
    Step(15);
    EXPECT_EQ(Scrolled(), coasted);
}

TEST_F(Scrolling, SpringsBackFromBeyondEitherEnd) {
    Drag(-400);
    // Beyond the end the content follows at less than the pointer's pace: a pull of 400 moves it
    // by 100 to 300.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-100), testing::Gt(-300)));
    Release({0, -400});
    Step(60);
    EXPECT_NEAR(Scrolled(), 0, 0.3);

    // The normalized position is 1 at the top, so 0.2 stands for 0.8 * 2000 = 1600. The drag adds
    // 300, and the flick carries the list past its end at 2000.
    List().SetVerticalNormalizedPosition(0.2F);
    Drag(300);
    Release({0, 300});
    Step(90);
    EXPECT_NEAR(Scrolled(), 2000, 0.3);

    // Content shorter than the view has nowhere to scroll and returns to the top.
    At("List/Content").Transform().SetSize(Axis::Vertical, 400);
    Step(60);
    EXPECT_NEAR(Scrolled(), 0, 0.3);
}

TEST_F(Scrolling, TheWheelStopsAtTheEndsAndListenersHearOnlyOfMovement) {
    std::vector<float> heard;
    const Subscription listening = List().OnValueChanged.Subscribe([&](Vec2 value) { heard.push_back(value.y); });
    List().SetVerticalNormalizedPosition(0.75F);
    // Five steps pass but one value is heard, since the list does not move after the first change.
    Step(5);
    EXPECT_THAT(heard, ElementsAre(testing::FloatNear(0.75F, 0.001F)));
    EXPECT_NEAR(Scrolled(), 500, 0.01);

    // One notch down scrolls by 200, from 500 to 700. Fifty notches up would go far beyond the
    // top, yet the highest value heard is 1: the wheel does not overshoot as a drag does.
    Send(Platform::WheelEvent{InWindow({0, 0}), {0, -1}});
    Step(60);
    EXPECT_NEAR(Scrolled(), 700, 0.01);
    Send(Platform::WheelEvent{InWindow({0, 0}), {0, 50}});
    Step(60);
    EXPECT_NEAR(std::ranges::max(heard), 1, 0.001);
    EXPECT_NEAR(Scrolled(), 0, 0.01);
}

}  // namespace
}  // namespace Engine

/*
 * Builds small canvases from XML text, presses them at canvas points and checks what the buttons
 * report. The fixture's helpers subscribe to a button and write into shared counters, so a test
 * first shows its objects, then subscribes, then taps or holds. Sounds are read from a mixer that
 * the fixture provides. Time passes through waits, which is how cooling, tint and repeat intervals
 * are measured.
 */
#include "engine/core/Time.h"
#include "platform/sound/Mixer.h"
#include "support/engine/CanvasTest.h"
#include "ui/buttons/NonDrawingGraphic.h"
#include "ui/buttons/UILPressContinuousClickButton.h"

namespace Testing {
namespace {

using namespace Velmora;
using Engine::Image;
using Engine::Vec2;
using testing::DoubleNear;
using testing::Pointwise;

constexpr Vec2 Middle{0, 0};

class ButtonsTest : public CanvasTest {
protected:
    // This body runs before the members are destroyed, so the world ends while the mixer and the
    // counters that the callbacks write to still exist.
    ~ButtonsTest() override { EndWorld(); }

    template <class Button = UIButtonPro>
    Button& Counted(std::string_view path = "Button") {
        auto& button = The<Button>(path);
        button.Bind(button, [this] { ++clicks; });
        return button;
    }

    UILPressContinuousClickButton& ShowRepeating(std::string_view fields = "") {
        Show(fmt::format(R"(<Object name="Button" size="200"><UILPressContinuousClickButton {}/></Object>)", fields));
        auto& button = Counted<UILPressContinuousClickButton>();
        // Repeat times count from here and not from the press, so they equal hold times as long as
        // the press follows without a wait.
        const double start = Engine::Time::RealNow();
        button.OnLongPressContinuousClickEvent.Subscribe(
            button, [this, start] { repeats.push_back(Engine::Time::RealNow() - start); });
        button.OnStopClickedEvent.Subscribe(button, [this] { ++stops; });
        return button;
    }

    void Hold(double seconds) {
        Press(Middle);
        Wait(seconds);
        Release(Middle);
    }

    Platform::Provided<Platform::Mixer> mixer;
    int clicks = 0;
    int stops = 0;
    std::vector<double> repeats;
};

TEST_F(ButtonsTest, AButtonSinksWhileHeldAndClicksWithASound) {
    Show(R"(<Include template="Common/Button"/>)");
    Counted();
    const Vec2 rest = At("Button/Label").Transform().LocalPosition();

    Press(Middle);
    EXPECT_EQ(The<Image>("Button").GetSprite().Name(), "Common/button-green-pressed");
    EXPECT_EQ(At("Button/Label").Transform().LocalPosition(), rest - Vec2(0, 8));
    Release(Middle);
    EXPECT_EQ(The<Image>("Button").GetSprite().Name(), "Common/button-green");
    EXPECT_EQ(At("Button/Label").Transform().LocalPosition(), rest);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(mixer.Playing().size(), 1U);

    Press(Middle);
    // A sprite set during the press has to survive the release, which in the plain case above puts
    // the resting sprite back.
    The<Image>("Button").SetSprite(Engine::Sprite::Named("Common/button-grey"));
    Release(Middle);
    EXPECT_EQ(The<Image>("Button").GetSprite().Name(), "Common/button-grey");
}

TEST_F(ButtonsTest, AnUnaffordableButtonDarkensButStaysSilent) {
    Show(R"(<Include template="Common/Button"/>)");
    Counted().SetAffordable(false);
    EXPECT_TRUE(The<Image>("Button").GetMaterial().IsGrey());

    Press(Middle);
    Wait(0.2);
    EXPECT_NEAR(The<Image>("Button").Tint().r, 0.83, 0.01);
    Release(Middle);
    Wait(0.2);
    EXPECT_EQ(The<Image>("Button").Tint().r, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(mixer.Playing().empty());
}

TEST_F(ButtonsTest, ACoolingButtonIgnoresTaps) {
    Show(R"(<Object name="Button" size="200"><UICdButtonPro cdTime="1"/></Object>)");
    Counted();
    // The taps fall at 0, 0.5 and 1.1 seconds. The second lies within the one second of cooling
    // and is dropped. It must not restart the cooling, or the third, 0.6 seconds later, would be
    // dropped too.
    for (const double pause : {0.5, 0.6, 0.0}) {
        Tap(Middle);
        Wait(pause);
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonsTest, AHeldButtonRepeatsInsteadOfClicking) {
    ShowRepeating();
    // The first repeat comes after 1 second and the next ones 0.1 apart, so 1.35 ends the hold
    // before a fifth at 1.4.
    Hold(1.35);
    EXPECT_THAT(repeats, Pointwise(DoubleNear(0.02), {1.0, 1.1, 1.2, 1.3}));
    EXPECT_EQ(std::pair(clicks, stops), std::pair(0, 1));

    // Released before the first repeat is due, so this hold counts as a click. The counters carry
    // on from the hold before.
    Hold(0.5);
    EXPECT_EQ(repeats.size(), 4U);
    EXPECT_EQ(std::pair(clicks, stops), std::pair(1, 2));
}

TEST_F(ButtonsTest, RepeatsQuickenDownToTheirShortestInterval) {
    ShowRepeating(R"(durationThreshold="0.5" eventPressDeltaTime="0.3" eventPressDeltaTimeChangeSpeed="0.1")");
    // The gaps shrink by 0.1 each time, 0.3, 0.2, 0.1, and then stay at 0.1 instead of reaching
    // zero.
    Hold(1.25);
    EXPECT_THAT(repeats, Pointwise(DoubleNear(0.02), {0.5, 0.8, 1.0, 1.1, 1.2}));
}

TEST_F(ButtonsTest, APressThatIsLeftOrStoppedEndsOnce) {
    auto& button = ShowRepeating();
    Press(Middle);
    // The button reaches 100 to each side, so this point is outside it. Leaving ends the hold, and
    // the later release must not report a second stop.
    MoveTo({400, 0});
    Wait(1.2);
    Release({400, 0});
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(repeats.empty());

    // Stops the hold from inside its own event. The first repeat at 1 second is therefore the
    // last, although the press goes on to 2.
    button.OnLongPressContinuousClickEvent.Subscribe(button, [&] { button.StopLongPressContinuousClickEvent(); });
    Hold(2);
    EXPECT_EQ(repeats.size(), 1U);
    EXPECT_EQ(std::pair(clicks, stops), std::pair(0, 2));
}

TEST_F(ButtonsTest, AClickAreaPassesItsClickToOneObjectBeneath) {
    // Later siblings lie on top, so the area covers both buttons and "Button" covers "Lowest".
    Show(R"(<Object name="Lowest" size="200"><UIButtonPro/></Object>
            <Object name="Button" size="200"><UIButtonPro/></Object>
            <Object name="Area" size="800"><NonDrawingGraphic/></Object>)");
    Counted("Lowest");
    Counted();
    auto& area = Counted<NonDrawingGraphic>("Area");
    Tap(Middle);
    EXPECT_EQ(std::exchange(clicks, 0), 1);

    area.SetPostEvent(true);
    Tap(Middle);
    // The area and "Button" make two. A click that also went through to "Lowest" would make three.
    EXPECT_EQ(std::exchange(clicks, 0), 2);
    // Inside the area, which reaches 400 to each side, but beside both buttons, so the area's own
    // click is the one counted.
    Tap({300, 0});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Testing

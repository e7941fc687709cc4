/*
 * Checks the text commands that drive a playtest: each line goes through Execute, which answers in
 * JSON, and the buttons record their paths when clicked. The tests compare that record with what
 * the commands aimed at.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/Templates.h"
#include "engine/canvas/input/Button.h"
#include "playtest/Console.h"
#include "playtest/Driver.h"
#include "playtest/ScenePaths.h"
#include "support/StrictTest.h"

namespace Playtest {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A few buttons in an empty world.
class PlaytestTest : public Testing::StrictTest {
protected:
    PlaytestTest() {
        // Lid is larger than Beneath, lies at the same place and comes later, so it covers
        // Beneath. The two rows share their names on purpose, to make paths ambiguous.
        Engine::Object& overlay = Engine::World::Current().Persistent().Adopt(Engine::Templates::Instance().Build(R"xml(
            <Object name="Overlay">
              <RootCanvas/>
              <Object name="Row(Clone)" position="0 600"><Object name="Pick me" size="200 100"><Button/></Object></Object>
              <Object name="Row(Clone)" position="0 400"><Object name="Pick me" size="200 100"><Button/></Object></Object>
              <Object name="Beneath" size="100 100"><Button/></Object>
              <Object name="Lid" size="300 300"><Button/></Object>
            </Object>)xml"));
        for (Engine::Button* button : overlay.GetComponentsInChildren<Engine::Button>()) {
            button->OnClick.Subscribe(*button,
                                      [this, button] { clicked.push_back(ScenePaths::Of(button->GetObject())); });
        }
    }

    json Run(std::string_view line) { return json::parse(Execute(driver, line)); }

    std::vector<std::string> clicked;
    Driver driver{{.firstScene = ""}};
};

TEST_F(PlaytestTest, ATapGoesToWhatIsOnTop) {
    const json buttons = Run("look")["buttons"];
    EXPECT_THAT(buttons, Contains(json{{"path", "Overlay/Lid"}}));
    EXPECT_THAT(buttons, Not(Contains(json{{"path", "Overlay/Beneath"}})));

    Run("tap Beneath");
    // Two commands give one click: the tap meant for Beneath lands on Lid, and the drag adds none.
    Run("drag Lid 0 400");
    EXPECT_THAT(clicked, ElementsAre("Overlay/Lid"));
}

TEST_F(PlaytestTest, APathHasToSingleOutOneObject) {
    EXPECT_THAT(Run("tap Pick me")["error"].get<std::string>(), HasSubstr("2 objects match"));
    // Names have to match whole; a part of one finds nothing.
    EXPECT_EQ(Run("tap ick me")["ok"], false);

    Run("tap Overlay/Row(Clone)/Pick me");
    // An index picks among equal names, and "Row" stands for "Row(Clone)" here.
    Run("hold Row[2]/Pick me 0.1");
    EXPECT_THAT(clicked, ElementsAre("Overlay/Row(Clone)/Pick me", "Overlay/Row(Clone)[2]/Pick me"));
}

TEST_F(PlaytestTest, ABadLineIsRefusedBeforeAnythingHappens) {
    for (const char* line : {"wait", "wait -1", "wait nan", "wait 1 1", "away 1e300", "hold Lid", "drag Lid 5", "tap",
                             "monkey 1.5", "look here", "shot", "\xff"}) {
        EXPECT_EQ(Run(line)["ok"], false) << line;
    }
    // Neither the refused lines nor asking for the stats may run a frame.
    EXPECT_EQ(Run("stats")["frames"], 0);
}

}  // namespace
}  // namespace Playtest

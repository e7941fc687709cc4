/*
 * Plays the guided tutorials the way a player would, by tapping what they point at, and checks
 * when each comes up, what it leaves behind and that it does not return. Saves are built
 * backwards: AllDoneBut marks all tutorials as finished and takes a few ids out again, so that
 * just those can still appear. A table of scenarios drives two parameterised tests, one that plays
 * a lesson through and one that quits at each step. The last test compares that table and the
 * paths in the tutorial files with what really exists.
 */
#include <algorithm>
#include <set>

#include "economy/BusinessService.h"
#include "economy/Progress.h"
#include "economy/business/Business.h"
#include "economy/business/MultiBuyService.h"
#include "engine/assets/Assets.h"
#include "engine/fields/Xml.h"
#include "engine/scene/World.h"
#include "guide/GuideService.h"
#include "guide/graph/GuideNodeGraph.h"
#include "playtest/ScenePaths.h"
#include "support/game/Game.h"
#include "support/game/Moves.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/dialog/UIManager.h"
#include "ui/loot/LootUtils.h"
#include "ui/services/GildViewService.h"

namespace Testing {
namespace {

using namespace Velmora;
using namespace std::chrono_literals;
using enum DialogID;

GuideService& Guide() {
    return GuideService::Instance();
}

Business& BusinessNumber(int id) {
    return *BusinessService::Instance().FindBusinessById(id);
}

// Waits until this very tutorial is showing. The id is in the description, so a timeout tells
// which one did not come.
void WaitForGuide(Game& game, int id) {
    game.WaitUntil(fmt::format("tutorial {}", id), [id] { return Guide().IsInGuide(id); });
}

SaveWith AllDoneBut(std::set<int> ids) {
    // The ids are captured by value because the edit is stored in the returned save and runs after
    // this call has ended.
    return SaveWith().TutorialsDone().And([ids](UserData& player) {
        std::erase_if(player.PermanentUserData.UiDisplayer.GuideDisplayerData.FinishedGuideIdList.Edit(),
                      [&ids](int id) { return ids.contains(id); });
    });
}

/// With that many businesses running by themselves.
SaveWith Owning(int businesses, SaveWith save) {
    // Businesses 1 to the given number, without gaps. The save is taken by value, so the caller's
    // own stays as it was.
    for (int id = 1; id <= businesses; ++id) save.AutoBusiness(id);
    return save;
}

TEST_F(Play, TappingOnlyWhatTheTutorialsPointAtLeadsToAManagerAndAnUpgrade) {
    Game game;
    std::vector<int> shown;
    // Subscribed before the story is skipped, so that the very first tutorial is recorded too.
    const auto showing = Guide().OnShowGuide.Subscribe([&shown](int id) { shown.push_back(id); });
    SkipTheStory(game);
    FollowTheTutorials(game);
    EXPECT_EQ(BusinessNumber(1).CustomerCount(), 10);
    EXPECT_TRUE(BusinessNumber(2).IsBuilt());
    EXPECT_TRUE(BusinessNumber(1).HasAutoCollect());

    // The manager earns the price of the first upgrade.
    game.Away(5min);
    game.Tap("WelcomebackDialog/Content/Collect");
    WaitForGuide(game, 106);
    FollowTheTutorials(game);
    EXPECT_THAT(Progress().CompleteCashUpgradeableIds(), testing::ElementsAre(1));
    // The ids do not come in numerical order. Lesson 102 brings business 1 to 10 customers, which
    // is the milestone that 126 explains, so 126 follows it directly. 109 and 110 pay for the
    // lessons 102 and 103.
    EXPECT_THAT(shown, testing::ElementsAre(101, 109, 102, 126, 110, 103, 104, 105, 106));
    EXPECT_FALSE(UIManager::Instance().IsAnyDialogOpen(DialogType::Container_Dialog));
}

TEST_F(Play, TheMilestoneBannerStaysForItsLesson) {
    // Nine customers and cash for more: the one purchase below makes the tenth and sets off both
    // the banner and its lesson.
    Game game(AllDoneBut({126}).Business(1, 9).Cash(100));
    game.Tap("Content/1/Open/BuyCustomers");
    EXPECT_TRUE(Guide().IsInGuide(126));
    // The banner goes away by itself once the lesson is over, so it has to be held up for as long
    // as the lesson needs it.
    game.Wait(4s);
    EXPECT_TRUE(game.IsActive("MainTopForeground/BreakpointView/Banners/breakpoint_1_10"));
    FollowTheTutorials(game);
    game.WaitUntil("the banner to go", [&] { return !game.IsActive("breakpoint_1_10"); });
}

TEST_F(Play, ALessonWaitsForAnOpenDialogAndScrollsBackToItsTarget) {
    Game game(AllDoneBut({126, 110, 103}).Business(1, 9));
    // Scrolls the list first and opens the shop after that. The lesson then falls due behind a
    // dialog, with its target moved from its usual place.
    game.Drag("IndustryGrid", {0, 900});
    game.Tap("ShopButton");
    BusinessNumber(1).AddCustomers(1, {}, false);
    game.Wait(1s);
    EXPECT_FALSE(Guide().InGuide());

    UIManager::Instance().CloseDialog(DialogID_UIShopDialog);
    WaitForGuide(game, 126);
    FollowTheTutorials(game);
    // Business 2 is what lesson 103 teaches, so all three unfinished tutorials have been played
    // through to the end.
    EXPECT_TRUE(BusinessNumber(2).IsBuilt());
}

TEST_F(Play, LessonsInWhatIsAlreadyDoneArePassedOver) {
    // Two automatic businesses already cover both building the second one and hiring a manager, so
    // no lesson may ask for either again.
    Game game(Owning(2, AllDoneBut({101, 109, 102, 110, 103, 105})));
    game.WaitUntil("the lessons to be passed over", [] { return Guide().IsFinished(103) && Guide().IsFinished(105); });
    EXPECT_FALSE(Guide().InGuide());
}

TEST_F(Play, ADragThatIsUnderWayCannotTakeTheTargetOffTheScreen) {
    using Phase = Platform::PointerEvent::Phase;
    Game game(AllDoneBut({115}).AutoBusiness(1).GoldTickets(2));
    const auto finger = [&game](Phase phase, float y) {
        // One step for each event, so that the game sees press, move and release separately and
        // not all in one go.
        game.GetApplication().Send(Platform::PointerEvent{phase, {200, y}});
        game.Step();
    };
    // The finger has to be down before the lesson starts; with a lesson already showing, the test
    // would check something else.
    ASSERT_FALSE(Guide().InGuide());
    finger(Phase::Down, 800);
    finger(Phase::Move, 780);
    WaitForGuide(game, 115);
    const Engine::Object& row = *Playtest::ScenePaths::Find("IndustryGrid/Viewport/Content/1");
    const glm::vec2 before = Playtest::Screen::CentreOf(row);
    // 680 units further up would carry the row far away. The lesson has taken over by now, so the
    // row may shift by no more than 5.
    finger(Phase::Move, 100);
    finger(Phase::Up, 100);
    EXPECT_NEAR(Playtest::Screen::CentreOf(row).y, before.y, 5);
}

TEST_F(Play, AGiftIsPaidOnceHoweverOftenItsLessonStartsOver) {
    // Pairs of a tutorial that gives cash and the lesson which that cash pays for.
    for (const auto& [gift, lesson] : {std::pair(109, 102), {110, 103}}) {
        Game game(AllDoneBut({gift, lesson}).Business(1));
        WaitForGuide(game, lesson);
        // Read when the gift has already been paid. The business does not collect by itself, so
        // nothing else adds cash, and after the restart the amount has to be exactly the same.
        const BigNumber cash = Progress().Cash();
        game.Restart();
        WaitForGuide(game, lesson);
        EXPECT_TRUE(Progress().Cash().ExactEquals(cash)) << lesson;
    }
}

TEST_F(Play, LessonsThatCannotBePaidForArePassedOver) {
    // The gifts 109 and 110 count as finished here and there is no cash, so neither lesson could
    // be completed. Waiting for a purchase would block the player for good.
    Game game(AllDoneBut({102, 103}).Business(1));
    game.WaitUntil("the lessons to be passed over", [] { return Guide().IsFinished(102) && Guide().IsFinished(103); });
    EXPECT_FALSE(Guide().InGuide());
}

TEST_F(Play, GoldTicketsEarnedWhileAwayAreExplainedAfterTheWelcomeBack) {
    // Both ways of leaving take a duration and so fit one loop: the game put in the background,
    // and the game closed and started again.
    for (const auto leave : {&Game::Away, &Game::Restart}) {
        // Lifetime cash starts 100 short of 1e13, so the income of ten minutes away carries it
        // past the mark and earns the ticket.
        Game game(AllDoneBut({114}).AutoBusiness(1).LifetimeCash(1e13 - 100));
        (game.*leave)(10min);
        game.Tap("WelcomebackDialog/Content/Collect");
        WaitForGuide(game, 114);
    }
}

// One scenario: a save in which the tutorial is still to come, the event that brings it on, and
// the proof that the player did what it teaches. The functions are plain pointers, so they cannot
// capture anything and work on the Game or the services.
struct Lesson {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Has to be among the ids that the save leaves unfinished, or the wait for it never succeeds.
    int id;
    SaveWith save;
    /// What the player does, or what happens, to bring it on.
    void (*bringOn)(Game&);
    /// What the last tap leaves behind.
    bool (*outcome)(Game&);
};

// GoogleTest finds this overload by the argument's type, and PrintToStringParamName uses its
// output as the name. Without it the struct would be printed as raw bytes, which is no valid test
// name.
void PrintTo(const Lesson& lesson, std::ostream* out) {
    *out << lesson.name;
}

// For lessons that the save alone brings on.
void Nothing(Game&) {}

template <int Id>
void Build(Game&) {
    // The number is a template argument because bringOn passes nothing but the Game; Build<3> is a
    // function of its own that fits the pointer.
    BusinessNumber(Id).Build(false);
}

template <DialogID Id>
bool Shows(Game& game) {
    return game.IsOpen(Id);
}

// The scenarios of all lessons. A lesson that costs cash has its gift left unfinished as well, 109
// with 102 and 110 with 103, because without the money it would be passed over. Several save a
// player one business short and let Build add the one that counts: after Owning(2, ...), Build<3>
// brings on lesson 107.
std::vector<Lesson> Lessons() {
    return {
        {"FirstCycle", 101, AllDoneBut({101}).Business(1), Nothing, [](Game&) { return !Progress().Cash().IsZero(); }},
        {"Customers", 102, AllDoneBut({109, 102}).Business(1), Nothing,
         [](Game&) { return BusinessNumber(1).CustomerCount() == 10; }},
        {"Milestone", 126, AllDoneBut({126}).Business(1, 9),
         [](Game&) { BusinessNumber(1).AddCustomers(1, {}, false); },
         [](Game& game) { return game.IsActive("breakpoint_1_10"); }},
        {"SecondBusiness", 103, AllDoneBut({110, 103}).Business(1), Nothing,
         [](Game&) { return BusinessNumber(2).IsBuilt(); }},
        {"MainTask", 104, AllDoneBut({104}).Business(1, 5), Nothing,
         [](Game& game) { return !game.IsActive("ClaimTask"); }},
        {"Manager", 105, AllDoneBut({105}).Business(1), Nothing,
         [](Game&) { return BusinessNumber(1).HasAutoCollect(); }},
        {"Upgrade", 106, Owning(2, AllDoneBut({106})).Cash(3, 1), Nothing,
         [](Game&) { return Contains(Progress().CompleteCashUpgradeableIds(), 1); }},
        {"MultiBuy", 107, Owning(2, AllDoneBut({107})), Build<3>,
         [](Game&) { return MultiBuyService::Instance().multiBuyState() == MultiBuyService::MultiBuyState::x10; }},
        {"Question", 108, Owning(4, AllDoneBut({108})), Build<5>, Shows<DialogID_UIRandomEventDialog>},
        {"DoubleCash", 112, Owning(5, AllDoneBut({112})), Build<6>,
         [](Game& game) { return !game.CanTap("UIBonusClaimDialog/Content/Claim"); }},
        {"Prestige", 113, Owning(6, AllDoneBut({113})), Build<7>, Shows<DialogID_UIAngelDialog>},
        {"GoldTickets", 114, Owning(1, AllDoneBut({114})), [](Game&) { Player().AddCash(BigNumber(11, 4)); },
         [](Game&) { return Progress().GoldTickets() == 1; }},
        {"Gild", 115, Owning(3, AllDoneBut({115})),
         [](Game&) {
             // Adding the tickets and showing them fly are separate calls. The lesson counts as
             // learnt when both tickets are spent and gild mode is off again.
             Player().AddGoldTickets(2);
             LootUtils::PlayGoldTicketAnimation(2, 2, {0, 0}, Engine::SortingLayer::Dialog);
         },
         [](Game&) { return Progress().GoldTickets() == 0 && !GildViewService::Instance().GildStateOn(); }},
        {"CashExpress", 116, Owning(9, AllDoneBut({116})), Build<10>, Shows<DialogID_UICashExpressDialog>},
    };
}

class Tutorial : public Play, public testing::WithParamInterface<Lesson> {};

TEST_P(Tutorial, IsReachedAndFinishedAndNeverReturns) {
    const Lesson& lesson = GetParam();
    Game game(lesson.save);
    lesson.bringOn(game);
    WaitForGuide(game, lesson.id);
    FollowTheTutorials(game);
    EXPECT_TRUE(Guide().IsFinished(lesson.id));
    // A wait and not a plain check, since the result of the last tap may arrive some steps after
    // the lesson has finished.
    game.WaitUntil("what the lesson teaches", [&] { return lesson.outcome(game); });

    game.Restart();
    // Leaves a lesson that wrongly starts over time to show itself before the checks.
    game.Wait(600ms);
    EXPECT_TRUE(Guide().IsFinished(lesson.id));
    EXPECT_FALSE(Guide().InGuide());
}

TEST_P(Tutorial, LeavesNobodyStuckWhoQuitsAtAnyOfItsSteps) {
    const Lesson& lesson = GetParam();
    Game game(lesson.save);
    lesson.bringOn(game);
    WaitForGuide(game, lesson.id);
    // Each start gets one tap further than the last, and ends in whatever follows that tap.
    for (int taps = 0; !Guide().IsFinished(lesson.id); ++taps) {
        // Stops a lesson that starts over after every restart, which would otherwise keep the loop
        // going for ever. The first round makes no tap at all and quits as soon as the lesson
        // shows.
        ASSERT_LT(taps, 10);
        for (int tap = 0; tap < taps; ++tap) TapWhatItPointsAt(game);
        game.Restart();
        // Both outcomes are fine: the lesson starts over, or it was far enough along to count as
        // finished. Hanging between the two is what fails.
        game.WaitUntil("the lesson to be back or over",
                       [&] { return Guide().IsInGuide(lesson.id) || Guide().IsFinished(lesson.id); });
    }
    // A button on the HUD can be tapped again, so nothing is left covering the screen.
    EXPECT_TRUE(game.CanTap("ManagerButton"));
}

// GoogleTest calls Lessons() while it registers the tests, before any Game exists. Building the
// table must therefore not touch a service; the functions in it run later.
INSTANTIATE_TEST_SUITE_P(Each, Tutorial, testing::ValuesIn(Lessons()), testing::PrintToStringParamName());

// Walks the element and all its descendants. A "clickElement" is taken as relative to the path
// beside it, so "A/B" with "C" is looked up as "A/B/C"; an element with neither "path" nor
// "scrollView" is passed over, but its children are still visited.
void ExpectPathsToResolve(const Engine::XmlElement& element) {
    for (const std::string_view name : {"path", "scrollView"}) {
        const Engine::XmlAttribute* path = element.FindAttribute(name);
        if (!path) continue;
        const Engine::XmlAttribute* below = element.FindAttribute("clickElement");
        const std::string whole = below ? path->value + "/" + below->value : path->value;
        // The source says where in the file the path stands, which the failure message needs
        // because many files are checked in one test.
        EXPECT_NE(Engine::World::Current().Find(whole), nullptr) << path->source.ToString() << ": " << whole;
    }
    for (const Engine::XmlElement& child : element.children) ExpectPathsToResolve(child);
}

// Loading has already checked the links between tutorials, and AssetsTest checks the text keys.
TEST_F(Play, EveryPathOfEveryTutorialResolvesAndEachHasAScenario) {
    Game game(SaveWith().Business(1, 9).FeaturesUnlocked().TutorialsDone());
    // Everything that a tutorial points into is opened at once, so most of these buttons are out of reach.
    for (const char* button :
         {"ManagerButton", "UpgradeButton", "DoubleCashSideButton(Clone)", "GildModeButton", "GildCoinBar"}) {
        const auto hud = UIManager::Instance().GetDialog(DialogID_HUDDialog);
        // Raises the click directly and includes inactive objects, since a real tap would fail on
        // a button that is covered by what was opened before.
        hud->GetObject().ForEachComponent<UIButtonPro>(Engine::Search::IncludeInactive, [button](UIButtonPro& found) {
            if (found.GetObject().Name() == button) found.onClick.Raise();
        });
        game.Step(3);
    }
    // The tenth customer brings up the milestone banner, so that it is on the screen as well when
    // the paths are looked up.
    BusinessNumber(1).AddCustomers(1, {}, false);

    const Engine::Assets& assets = Engine::Assets::Instance();
    for (const std::string& file : assets.List(GuideService::GuideConfigPath, ".xml")) {
        ExpectPathsToResolve(assets.LoadXml(file));
    }
    const std::vector<Lesson> lessons = Lessons();
    for (const auto& graph : GuideNodeGraph::LoadAll(GuideService::GuideConfigPath)) {
        // Tutorials that just hand over cash are played along with the lesson they pay for and
        // have no scenario of their own.
        if (graph->Desc().starts_with("The cash for")) continue;
        // Exactly one: a new tutorial without a scenario fails here, and so does one that is
        // listed twice.
        EXPECT_EQ(std::ranges::count(lessons, graph->GuideId(), &Lesson::id), 1) << graph->Desc();
    }
}

}  // namespace
}  // namespace Testing

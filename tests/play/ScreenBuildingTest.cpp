/*
 * Checks that the screens are rebuilt after a prestige reset or a long absence without leftovers,
 * and that running them stays cheap. The rebuild tests hold and release the rebuild through the
 * GameManager, clear the dialogs and compare counts of live objects. Others check when an absence
 * is welcomed. The last ones run ten automatic businesses and measure allocations, the spread of
 * video starts and draw calls.
 */
#include "economy/BusinessService.h"
#include "economy/bonuses/BaseTimedBonus.h"
#include "economy/business/Business.h"
#include "economy/offers/BaseCreator.h"
#include "economy/prestige/Angel.h"
#include "engine/media/VideoPicture.h"
#include "engine/scene/World.h"
#include "engine/text/Text.h"
#include "foundation/startup/GameManager.h"
#include "support/Allocations.h"
#include "support/game/Game.h"
#include "support/game/Moves.h"
#include "ui/dialog/UIManager.h"
#include "ui/loot/CurrencyOffsetService.h"
#include "ui/loot/LootOffsetService.h"
#include "ui/loot/LootType.h"
#include "ui/video/VideoManager.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Velmora;
using enum DialogID;

/// Whatever a rebuild could leave behind or make twice.
struct Census {
    // The initializers read the live counts, so a Census is a snapshot of the moment in which it
    // is made. That is why the tests can pass {} for the present state.
    size_t objects = Engine::World::Current().Root().CountObjects();
    size_t subscriptions = Engine::Subscription::LiveCount();
    size_t routines = Engine::RoutineRunner::LiveCount();
};

void ExpectSame(const Census& now, const Census& before) {
    EXPECT_EQ(now.objects, before.objects);
    EXPECT_EQ(now.subscriptions, before.subscriptions);
    EXPECT_EQ(now.routines, before.routines);
}

/// Leaves only the play screen and the HUD.
void DismissDialogs(Game& game) {
    // Dialogs that open within these three frames are closed too. The frames after the loop let
    // the closing finish before anything is counted.
    game.Step(3);
    while (UIManager::Instance().IsAnyDialogOpen(DialogType::Container_Dialog)) UIManager::Instance().CloseTopDialog();
    game.Step(2);
}

/// As the claim dialogs do it, up to the moment at which they release the rebuild.
void ResetWithTheRebuildHeld() {
    // The block has to come first, since the claim is what asks for the rebuild. The caller must
    // release it with BlockRebuildScreens(false).
    GameManager::Instance().BlockRebuildScreens(true);
    BusinessService::Instance().GetAngel().Claim(true);
}

double Cash() {
    return Player().CurrentUserVariedData().Cash().RevertToDouble();
}

TEST_F(Play, APrestigeResetRebuildsTheScreensWhenReleasedAndLeavesNothingBehind) {
    Game game(SaveWith().LifetimeCash(1, 6).Business(1).Business(2).FeaturesUnlocked().TutorialsDone());
    ResetWithTheRebuildHeld();
    // A second block on top of the first still needs just one release, so blocks are not counted.
    // Until then the old screen stays, with business 2 open although the reset has taken it away.
    GameManager::Instance().BlockRebuildScreens(true);
    game.Step(5);
    EXPECT_TRUE(game.IsActive("2/Open"));

    GameManager::Instance().BlockRebuildScreens(false);
    DismissDialogs(game);
    EXPECT_FALSE(game.IsActive("2/Open"));
    // Taken after the first reset, as the save began with two businesses and so with another
    // screen. From here on, a further reset must end in the same state.
    const Census first;

    ResetWithTheRebuildHeld();
    GameManager::Instance().BlockRebuildScreens(false);
    DismissDialogs(game);
    ExpectSame({}, first);

    // One production must be counted once; a listener left over from an earlier set of screens
    // would count it again.
    game.Tap("1/Open/StartProduction");
    game.Wait(1100ms);
    EXPECT_EQ(Player().CurrentUserVariedData().UiDisplayer.GuideDisplayerData.CigarShopProductionNum(), 1);
}

TEST_F(Play, ARestartThatReleasesAHeldRebuildEndsWithOneSetOfScreens) {
    Game game(SaveWith().LifetimeCash(1, 6).Business(1).FeaturesUnlocked().TutorialsDone());
    ResetWithTheRebuildHeld();
    GameManager::Instance().BlockRebuildScreens(false);
    DismissDialogs(game);
    const std::vector<int> screens = game.Look().dialogs;

    ResetWithTheRebuildHeld();
    // The restart closes dialogs, and the first one closed releases the held rebuild in the middle
    // of it. The restart and the released rebuild must not each leave a set of screens.
    const auto releasing = UIManager::Instance().OnDialogClosed.Subscribe(
        [](DialogID) { GameManager::Instance().BlockRebuildScreens(false); });
    game.Away(25h);
    DismissDialogs(game);

    EXPECT_EQ(game.Look().dialogs, screens);
    EXPECT_TRUE(game.CanTap("1/Open/StartProduction"));
}

TEST_F(Play, TwoAbsencesOfADayEachRebuildThePayingScreensAndLeaveNothingBehind) {
    Game game(SaveWith().AutoBusiness(1).TutorialsDone());
    const double perSecond = BusinessService::Instance().GetLogicPerSecondRevenue().RevertToDouble();
    std::optional<Census> first;
    for (int absence = 0; absence < 2; ++absence) {
        // The handle turns empty when its dialog is destroyed, which shows below that the screen
        // was built anew and not reused.
        const Engine::Handle<DialogBase> oldScreen = UIManager::Instance().GetDialog(DialogID_UIPlayScreenDialog);
        // Leaves amounts held back when the restart comes. They must be gone afterwards, or the
        // player could not spend all the diamonds he owns.
        LootOffsetService::Instance().AddCurrencyOffset(LootType::CashExpress(), 1);
        CurrencyOffsetService::Instance().AddCurrencyOffset(Currency::Coins, 5);
        const double before = Cash();

        game.Away(25h);
        EXPECT_FALSE(oldScreen);
        // Cash divided by the revenue per second gives the paid seconds: 25 hours are 90000, give
        // or take 2.
        EXPECT_NEAR((Cash() - before) / perSecond, 25 * 3600, 2);
        EXPECT_TRUE(Player().CanAfford(Currency::Coins, Player().Coins()));
        EXPECT_TRUE(LootOffsetService::Instance().GetCurrencyOffset(LootType::CashExpress()).IsZero());

        DismissDialogs(game);
        // The first absence has nothing to be compared with and just sets the baseline; the second
        // must end with the same counts.
        if (first) ExpectSame({}, *first);
        first.emplace();

        const double paid = Cash();
        game.Wait(1100ms);
        EXPECT_GT(Cash(), paid);
    }
}

TEST_F(Play, OnlyAnAbsenceOfMoreThanSeventySecondsThatEarnedSomethingIsWelcomed) {
    Game game(SaveWith().Business(1).TutorialsDone());
    // Without automatic collection the business earns nothing while away, so even ten minutes
    // bring no welcome.
    game.Away(10min);
    EXPECT_FALSE(game.IsOpen(DialogID_WelcomebackDialog));

    BusinessService::Instance().FindBusinessById(1)->UnlockAutoCollect();
    // Exactly 70 seconds do yield a reward but no dialog; one millisecond more opens it. The limit
    // itself is thus excluded.
    game.Away(70s);
    EXPECT_EQ(BusinessService::Instance().GetAwayReward().value().AwayTimeSpan, 70s);
    EXPECT_FALSE(game.IsOpen(DialogID_WelcomebackDialog));
    game.Away(70s + 1ms);
    EXPECT_TRUE(game.IsOpen(DialogID_WelcomebackDialog));
}

TEST_F(Play, NoRebuildOffersAnAwayRewardAgain) {
    Game game(SaveWith().LifetimeCash(1, 6).AutoBusiness(1).FeaturesUnlocked().TutorialsDone());
    int welcomes = 0;
    const auto counting = UIManager::Instance().OnDialogOpened.Subscribe(
        [&welcomes](DialogBase& dialog) { welcomes += dialog.DialogId() == DialogID_WelcomebackDialog; });

    // The long absence and the clock that went back each restart the game.
    for (const Platform::TimeSpan absence : {25h, -2h}) {
        const Engine::Handle<DialogBase> oldScreen = UIManager::Instance().GetDialog(DialogID_UIPlayScreenDialog);
        game.Away(absence);
        EXPECT_FALSE(oldScreen);
        // Holds in both rounds: the 25 hours bring the one welcome, and the clock set back by two
        // hours restarts the game without adding another.
        EXPECT_EQ(welcomes, 1);
        DismissDialogs(game);
    }

    game.Away(3h);
    DismissDialogs(game);
    ResetWithTheRebuildHeld();
    GameManager::Instance().BlockRebuildScreens(false);
    DismissDialogs(game);
    // The three hours added the second welcome. The reset after them rebuilt the screens and must
    // not offer that reward again.
    EXPECT_EQ(welcomes, 2);
}

TEST_F(Play, AReturnDuringTheStoryIsNotWelcomedThenOrLater) {
    // The tutorials are not marked as done, so the story is still running when the player returns.
    // The absence is paid all the same, just without the dialog, and finishing the story must not
    // bring it up.
    Game game(SaveWith().AutoBusiness(1));
    const double before = Cash();
    game.Away(10min);
    EXPECT_GT(Cash(), before);
    SkipTheStory(game);
    game.Step(3);
    EXPECT_FALSE(game.IsOpen(DialogID_WelcomebackDialog));
}

std::vector<std::string> AllTexts() {
    std::vector<std::string> texts;
    UIManager::Instance().GetObject().ForEachComponent<Engine::Text>(
        Engine::Search::ActiveOnly, [&](const Engine::Text& text) { texts.push_back(text.GetText()); });
    return texts;
}

std::vector<int> DecodedVideoFrames() {
    std::vector<int> frames;
    for (const auto& business : BusinessService::Instance().AllBusinesses()) {
        const auto picture = VideoManager::Instance().GetVideoPlayer(business->BusinessId())->GetTexture();
        // The cast is unchecked and relies on each business's player giving a VideoPicture as its
        // texture.
        frames.push_back(static_cast<Engine::VideoPicture&>(*picture).ShownFrame());
    }
    return frames;
}

SaveWith TenBusinessesRunning() {
    SaveWith save = SaveWith().Cash(1, 3).Gilded(2).FeaturesUnlocked().TutorialsDone();
    for (int id = 1; id <= 10; ++id) save.AutoBusiness(id, 30);
    return save;
}

/// Records each frame, as the headless renderer does, but says that it kept the last picture: so a frame draws only
/// what changed.
class KeptPictureRecorder : public Platform::HeadlessRenderer {
public:
    bool BeginFrame() override {
        HeadlessRenderer::BeginFrame();
        // The first frame has no earlier picture to keep and returns false; each later one returns
        // true.
        return std::exchange(_begun, true);
    }

private:
    bool _begun = false;
};

/// Null means the drivers's recorder, which keeps no picture.
void ExpectQuietFramesToAllocateNothing(Platform::Renderer* renderer) {
    Game game(TenBusinessesRunning(),
              {.renderer = renderer, .countAllocations = [] { return std::uint64_t{AllocationCount()}; }});
    for (const auto type : {TimedBonusType::DoubleCash, TimedBonusType::SpeedUp, TimedBonusType::Discount}) {
        BusinessService::Instance().GetTimedBonusByType(type)->Claim();
    }
    // Their buttons count down once the offers are gone.
    for (const auto type : {CreatorType::Discount, CreatorType::Question}) {
        BusinessService::Instance().FindCreatorByType(type)->Skip();
    }
    // Until the first ads have loaded, the grey copies that the first picture asks for are made, and the videos show
    // their first pictures. The pause puts the saves, every three seconds of play, between the countdowns' ticks.
    game.Wait(3s);
    game.GetApplication().Draw();
    game.Step();
    game.Away(600ms);
    // These two frames are not measured, so that work caused by the return from the pause does not
    // count.
    for (int frame = 0; frame < 2; ++frame) {
        game.Step();
        game.GetApplication().Draw();
    }

    int quietFrames = 0;
    int framesWithANewPicture = 0;
    int savingFrames = 0;
    for (int frame = 0; frame < 240; ++frame) {
        // The lists allocate, so they are made before TakeStats clears the count. For the same
        // reason the comparisons wait until both measurements are taken.
        const std::vector<std::string> texts = AllTexts();
        const std::vector<int> videoFrames = DecodedVideoFrames();
        const auto lastSave = Player().LastStoreTimestamp();
        game.TakeStats();

        game.Step();
        const std::uint64_t whileStepping = game.TakeStats().allocations;
        const size_t beforeDrawing = AllocationCount();
        game.GetApplication().Draw();
        const size_t whileDrawing = AllocationCount() - beforeDrawing;
        // A changed text may allocate, so such a frame is left out of the count and of the
        // expectations.
        if (AllTexts() != texts) continue;

        ++quietFrames;
        savingFrames += Player().LastStoreTimestamp() != lastSave;
        framesWithANewPicture += DecodedVideoFrames() != videoFrames;
        EXPECT_EQ(whileStepping, 0U) << "in frame " << frame;
        EXPECT_EQ(whileDrawing, 0U) << "in frame " << frame;
    }
    // Without these lower limits the test could pass with no frame measured, or with none that
    // saved or showed a new picture.
    EXPECT_GT(quietFrames, 60);
    EXPECT_GT(framesWithANewPicture, 20);
    EXPECT_GT(savingFrames, 0);
}

TEST_F(Play, WithTenBusinessesAndEveryBonusAFrameWithoutANewTextAllocatesNothingWhileItSavesOrShowsNewPictures) {
    ExpectQuietFramesToAllocateNothing(nullptr);
}

TEST_F(Play, AFrameThatDrawsOnlyWhatChangedAllocatesNothingEither) {
    KeptPictureRecorder renderer;
    ExpectQuietFramesToAllocateNothing(&renderer);
}

TEST_F(Play, TheScenesOfAutomaticBusinessesStartOneByOne) {
    Game game(TenBusinessesRunning());
    std::vector<int> waiting{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    int framesWithAStart = 0;
    const auto isPlaying = [](int id) { return VideoManager::Instance().GetVideoPlayer(id)->IsPlaying(); };
    const auto allStarted = [&] {
        // Counts frames, not scenes: several that start together add one. If all ten started at
        // once the count would be 1, while the test asks for at least 6.
        framesWithAStart += std::erase_if(waiting, isPlaying) > 0;
        return waiting.empty();
    };
    game.WaitUntil("every scene to move", allStarted, 5100ms);
    EXPECT_GT(framesWithAStart, 5);
}

TEST_F(Play, TheTallestScreenOfRunningBusinessesTakesAtMostThirtyDrawCalls) {
    Game game(TenBusinessesRunning(), {.screenSize = {540, 1280}, .drawsEveryFrame = true});
    game.WaitUntil("a bubble", [&] {
        // Moves the clock by five seconds at each check, so the bubble's turn comes without
        // playing through the wait.
        game.Clock().Advance(5s);
        return game.IsActive("1/Open/Bubble");
    });
    game.Tap("3/Open/BuyCustomers");
    for (int frame = 0; frame < 20; ++frame) {
        // Discards what was counted before, so that the limit applies to a single frame.
        game.TakeStats();
        game.Step();
        EXPECT_LE(game.TakeStats().drawCalls, 30U);
    }
}

}  // namespace
}  // namespace Testing

/*
 * Plays the side column of the HUD with taps and simulated video ads, and checks what an offer
 * pays and what its button shows before, during and after it. Tests start a Game from a built
 * save, tap objects by path, and read results from the services or from the texts on screen.
 * WatchVideo covers a whole video; AwaitVideo, a tap and FinishVideo are used apart where
 * something has to happen in between. RebuildScreens puts a changed remote config into effect by
 * opening the screens again.
 */
#include "ads/AdsMediationService.h"
#include "backend/config/VoskConfigCache.h"
#include "dialogs/bonus/AdRewardProgressElement.h"
#include "dialogs/bonus/UIAdBonusDialog.h"
#include "economy/BusinessService.h"
#include "economy/GameTime.h"
#include "economy/Progress.h"
#include "economy/bonuses/BaseTimedBonus.h"
#include "economy/goals/DailyGoalStrategy.h"
#include "economy/goals/GoalService.h"
#include "economy/offers/QuestionCreator.h"
#include "economy/rewards/DailyCheckIn.h"
#include "engine/canvas/CanvasGroup.h"
#include "hud/HUDDialog.h"
#include "hud/side/SideButton.h"
#include "hud/side/bonuses/DoubleCashButton.h"
#include "hud/side/bonuses/LongBonusBars.h"
#include "simulated/ads/AdSimulation.h"
#include "simulated/sdk/SdkJournal.h"
#include "support/game/EveryNetwork.h"
#include "support/game/Game.h"
#include "support/game/Moves.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/dialog/UIManager.h"
#include "ui/loot/CurrencyOffsetService.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Velmora;
using enum DialogID;
using Simulated::AdSimulation;
using testing::HasSubstr;
using VoskClient::VoskRemoteConfig;

// Watch and Decline sit on the page of a single offer. Claim sits on the dialog that double cash
// and speed-up share, so tests of those two pass Claim to WatchVideo instead.
constexpr char Watch[] = "UIAdBonusDialog/Content/Watch";
constexpr char Decline[] = "UIAdBonusDialog/Content/Close";
constexpr char Claim[] = "UIBonusClaimDialog/Content/Claim";

/// Every offer is up, and a business earns by itself.
SaveWith Regular() {
    // The automatic business matters: the instant cash offer is measured in revenue per second,
    // and the cash express keeps its boost when nothing is automatic.
    return SaveWith().AutoBusiness(1, 10).FeaturesUnlocked().TutorialsDone();
}

// The pointer is dereferenced unchecked, so the type must be one that the service holds.
BaseTimedBonus& Bonus(TimedBonusType type) {
    return *BusinessService::Instance().GetTimedBonusByType(type);
}

// How often an offer was taken today. Tests use it to tell a reward paid once from one that was
// lost or paid twice.
int TakesToday(CreatorType type) {
    return Progress().GetCreatorDataByType(type)->ObtainTimesOfDay();
}

// Looks the dialog up on each call, so Column and Side also find the new HUD after RebuildScreens.
// A reference kept from before that call belongs to the old one.
Engine::Object& Hud() {
    return UIManager::Instance().GetDialog(DialogID_HUDDialog)->GetObject();
}

Engine::Object& Column() {
    return *Hud().Find("MainSideLayer/SideButtons");
}

// Objects in the column carry the suffix "(Clone)", which is added here so that callers can use
// the same bare names as in game.Tap. The button has to exist, shown or not, because the result of
// Find is dereferenced.
Engine::Object& Side(const std::string& name) {
    return *Column().Find(name + "(Clone)");
}

// A hidden button stays in the column and is scaled down to 0, so visibility is read from the
// scale and not from whether the object is there or active.
bool IsShown(const std::string& name) {
    return Side(name).Transform().LocalScale().x > 0;
}

/// For the kinds that the shipped HUD does not have.
void AddSideButton(Game& game, const std::string& name) {
    // A button created by hand gets its start-up calls here, Initialized before RegisterEvents.
    // The step then lets it settle before the test reads it.
    auto& button = Engine::Prefab("Prefabs/Hud/Side/" + name).Instantiate<SideButton>(Column());
    button.Initialized();
    button.RegisterEvents();
    game.Step();
}

// Edits a copy of the current config, loads that copy into the cache and opens the screens again.
// With a callback that changes nothing, it just replaces the HUD and closes whatever page is open.
void RebuildScreens(Game& game, const std::function<void(VoskRemoteConfig&)>& reconfigure) {
    VoskRemoteConfig config = VoskClient::VoskConfigCache::Instance().RemoteConfig();
    reconfigure(config);
    VoskClient::VoskConfigCache::Instance().ReloadConfig(config);
    UIManager& dialogs = UIManager::Instance();
    // The config is reloaded before this point so that the new screens are set up from the new
    // values.
    dialogs.CloseAllDialog();
    dialogs.ShowDialogSync(DialogID_UIPlayScreenDialog);
    dialogs.ShowDialogSync<HUDDialog>(DialogID_HUDDialog).Setup();
    game.Step(3);
}

// Sets a competition notice that ends after the given game time. The config wants the end as whole
// milliseconds since the epoch, so one minute becomes the present value plus 60000. The HUD is
// rebuilt on the way.
void AnnounceCompetition(Game& game, TimeSpan duration) {
    const double end = TimeUtils::TotalMilliseconds(GameTime::Now() + duration - TimeUtils::Epoch);
    RebuildScreens(game, [&](VoskRemoteConfig& config) {
        config.misc_config.leader_board_forenotice_config = {static_cast<std::int64_t>(end), true};
    });
}

TEST_F(Play, InstantCashPaysWhatItsPageShowedOnce) {
    Game game(Regular());
    // The offer is worth 150 seconds of revenue. It is worked out before the first tap, as the
    // page would do.
    const double offered = BusinessService::Instance().GetLogicPerSecondRevenue().RevertToDouble() * 150;
    game.Tap("InstantCashButton");
    WatchVideo(game, Watch);

    // The business goes on earning while the page and the video are open, so the total cannot
    // match exactly. A tenth of the offer allows for 15 seconds of such income.
    EXPECT_NEAR(Progress().Cash().RevertToDouble(), offered, offered / 10);
    EXPECT_EQ(TakesToday(CreatorType::InstantCash), 1);
    EXPECT_FALSE(game.IsOpen(DialogID_UIAdBonusDialog));
    EXPECT_FALSE(IsShown("InstantCashButton"));
    // Each event only has to occur somewhere in the journal; their order is not checked.
    for (const char* event :
         {"show_ExtraCash_bubble", "click_ExtraCash_bubble", "show_ExtraCash_page", "click_ExtraCash_video"}) {
        EXPECT_THAT(Platform::Use<Simulated::SdkJournal>().Lines(), testing::Contains(HasSubstr(event)));
    }
}

TEST_F(Play, AFreeBonusIsAnnouncedAndFliesToItsCounter) {
    Game game(Regular());
    // Fixing the previewed reward makes the result predictable: two cash express boosts.
    Progress().PreviewedFreeBonusRewardItem = RewardItem{PropType::CashExpress, 0, 2};
    game.Tap("FreeBonusButton");
    WatchVideo(game, Watch);

    // The player owns the boosts as soon as the video is over, while the caption on the button
    // still says 0. It catches up after Collect, when the boosts have flown to it, hence the wait
    // at the end.
    EXPECT_EQ(Player().CashExpressTimes(), 2);
    EXPECT_FALSE(IsShown("FreeBonusButton"));
    EXPECT_EQ(game.TextOf("CashExpressButton/Caption"), "0");
    game.Tap("UIRewardDisplayDialog/Content/Collect");
    game.WaitUntil("the boosts to land", [&] { return game.TextOf("CashExpressButton/Caption") == "2"; });
}

TEST_F(Play, ADiscountShowsItsBannerAndCountsDownOnItsButton) {
    Game game(Regular());
    game.Tap("DiscountButton");
    game.Wait(400ms);
    EXPECT_EQ(game.TextOf("UIAdBonusDialog/Content/Offer"),
              "Watch a video to get a 50% discount on the prisoner price for 150 seconds.");
    WatchVideo(game, Watch);
    EXPECT_TRUE(game.IsOpen(DialogID_UIBonusClaimAnimDialog));

    // Of the 150 seconds of discount, 1.8 have been waited out, which leaves about 148 on the
    // button. The banner has closed by itself within that time.
    game.Wait(1800ms);
    EXPECT_FALSE(game.IsOpen(DialogID_UIBonusClaimAnimDialog));
    EXPECT_EQ(game.TextOf("DiscountButton/CountDown"), "148s");
    // While the discount runs, its button is just a countdown, and a tap must not open the offer
    // page again.
    game.Tap("DiscountButton");
    EXPECT_FALSE(game.IsOpen(DialogID_UIAdBonusDialog));

    // 149 seconds is more than the 148 that are left, so the discount ends during the absence.
    game.Away(149s);
    game.Step(2);
    EXPECT_FALSE(IsShown("DiscountButton"));
}

TEST_F(Play, AnAbandonedVideoKeepsTheOfferAndDecliningSkipsIt) {
    Game game(Regular());
    game.Tap("DiscountButton");
    AwaitVideo(game);
    game.Tap(Watch);
    // Closing the video early pays nothing but must not use up the offer either: both the button
    // and the page stay, which the tap on Decline below relies on.
    game.Tap("SampleVideo/Close");
    FinishVideo(game);
    EXPECT_TRUE(IsShown("DiscountButton"));

    game.Tap(Decline);
    EXPECT_FALSE(game.IsOpen(DialogID_UIAdBonusDialog));
    EXPECT_FALSE(IsShown("DiscountButton"));
    EXPECT_FALSE(Bonus(TimedBonusType::Discount).Enable());
    // Declining hides the offer for a while. One second over five minutes is enough for it to
    // return.
    game.Away(301s);
    game.Step(2);
    EXPECT_TRUE(IsShown("DiscountButton"));
}

TEST_F(Play, AVideoPaysAfterItsButtonAndPageAreGone) {
    Game game(Regular());
    // Each button is paired with the tap that starts its video, since double cash opens a
    // different dialog from the others.
    const std::vector<std::pair<const char*, const char*>> taps{{"InstantCashButton", Watch},
                                                                {"FreeBonusButton", Watch},
                                                                {"DiscountButton", Watch},
                                                                {"DoubleCashSideButton", Claim}};
    for (const auto& [button, watch] : taps) {
        // Every round uses up a video, so the next one has to be ready first. Otherwise the tap
        // would open the loading dialog instead of a video.
        AwaitVideo(game);
        game.Tap(button);
        game.Tap(watch);
        // Replaces the screens in the middle of the video. The button and page that started it are
        // gone when it ends, so the reward must not depend on them.
        RebuildScreens(game, [](VoskRemoteConfig&) {});
        FinishVideo(game);
    }

    for (const auto type : {CreatorType::InstantCash, CreatorType::FreeBonus, CreatorType::Discount}) {
        EXPECT_EQ(TakesToday(type), 1);
    }
    // Double cash is checked by its running bonus instead of a count of takes.
    EXPECT_TRUE(Bonus(TimedBonusType::DoubleCash).Enable());
    // No part of the coins may stay held back from the display because the counter it was flying
    // to has been replaced.
    EXPECT_EQ(CurrencyOffsetService::Instance().DisplayedCoins(), Player().Coins());
}

TEST_F(Play, ClosingThePageAsItsVideoStartsDoesNotForfeitTheReward) {
    Game game(Regular());
    AwaitVideo(game);
    game.Tap("FreeBonusButton");
    game.Tap(Watch);
    const Engine::Object& page = UIManager::Instance().GetDialog<UIAdBonusDialog>()->GetObject();
    // Pressed through the component and not by a tap on the screen, because the video has already
    // started. The same button skips the offer when no video is running, and here it must not.
    page.Find("Content/Close")->RequireComponent<UIButtonPro>().Press();
    FinishVideo(game);
    EXPECT_EQ(TakesToday(CreatorType::FreeBonus), 1);
}

TEST_F(Play, OneVisitBanksSeveralVideosOfDoubleCashUpToTheCap) {
    Game game(Regular());
    EXPECT_EQ(game.TextOf("DoubleCashSideButton"), "Profit x2");
    EXPECT_TRUE(game.IsActive("DoubleCashSideButton/Light"));
    game.Tap("DoubleCashSideButton");
    WatchVideo(game, Claim);
    EXPECT_EQ(game.TextOf("DoubleCashSideButton"), "02:00:00");
    EXPECT_FALSE(game.IsActive("DoubleCashSideButton/Light"));

    // Brings the 2 hours from the first video to 11.5. The next video would make it 13.5, so the
    // cap of 12 hours has to cut it. The dialog is still open from the first video, so no tap on
    // the side button comes in between.
    Bonus(TimedBonusType::DoubleCash).AddBonusIntervalTime(9h + 30min);
    WatchVideo(game, Claim);
    EXPECT_EQ(game.TextOf("DoubleCashSideButton"), "12:00:00");
    // After 0.6 seconds, 11:59:59.4 is left, and the label drops the fraction.
    game.Wait(600ms);
    EXPECT_EQ(game.TextOf("TimeLeft/Bar/Label"), "11:59:59");
    EXPECT_EQ(game.TextOf("TimeLeft/Bar/Max"), "Max 12h");
    game.Tap("UIBonusClaimDialog/Content/Close");

    game.Away(12h);
    game.Step(2);
    EXPECT_EQ(game.TextOf("DoubleCashSideButton"), "Profit x2");
}

TEST_F(Play, ASpeedUpWaitsForAVideoThatIsStillLoading) {
    Game game(SaveWith().Business(1).TutorialsDone());
    // The first loads find nothing, so no video is in stock. When the networks deliver again, the
    // taps come while a video is still on its way, and the loading dialog has to bridge the gap.
    ScriptEveryNetwork({.load = AdSimulation::LoadOutcome::NoFill});
    game.Wait(5s);
    ScriptEveryNetwork({.load = AdSimulation::LoadOutcome::Fill});
    game.Away(2min);
    game.Tap("SpeedUpSideButton");
    game.Tap(Claim);
    EXPECT_TRUE(game.IsOpen(DialogID_UIAdsLoadingDialog));

    game.WaitUntil("the video", [&] { return !game.IsOpen(DialogID_UIAdsLoadingDialog); });
    FinishVideo(game);
    EXPECT_EQ(game.TextOf("SpeedUpSideButton"), "02:00:00");
}

TEST_F(Play, WithoutAnyVideoTheWaitEndsAfterSevenSecondsAndPaysNothing) {
    Game game(Regular());
    ScriptEveryNetwork({.load = AdSimulation::LoadOutcome::Hang});
    game.Tap("InstantCashButton");
    game.Tap(Watch);

    // The steps add up to 5.5, 6.5 and 7.5 seconds: the timer has reached 0, then the notice that
    // there is no video shows, then the dialog has closed by itself.
    game.Wait(5500ms);
    EXPECT_EQ(game.TextOf("Loading/Timer"), "0");
    game.Wait(1s);
    EXPECT_TRUE(game.IsActive("Content/NoVideo"));
    game.Wait(1s);
    EXPECT_FALSE(game.IsOpen(DialogID_UIAdsLoadingDialog));
    // The offer is still open for another try, and nothing has been counted as taken.
    EXPECT_TRUE(game.CanTap(Watch));
    EXPECT_EQ(TakesToday(CreatorType::InstantCash), 0);
}

TEST_F(Play, TheCashExpressButtonSpendsOneBoostOrOffersMore) {
    Game game(Regular().CashExpress(2));
    game.Tap("CashExpressButton");
    // A second tap right after the first must not spend another boost: 2 becomes 1, not 0.
    game.TapAt("CashExpressButton");
    EXPECT_TRUE(game.IsOpen(DialogID_UITimeSkipRewardDialog));
    EXPECT_EQ(game.TextOf("CashExpressButton/Caption"), "1");

    UIManager::Instance().CloseDialog(DialogID_UITimeSkipRewardDialog);
    // Spends the last boost, so the next tap leads to the dialog that offers more.
    Player().SpendCashExpressTimes(1);
    game.Tap("CashExpressButton");
    EXPECT_TRUE(game.IsOpen(DialogID_UICashExpressDialog));
}

TEST_F(Play, TheCashExpressKeepsItsBoostWhileNothingIsAutomatic) {
    // Business in place of AutoBusiness: with nothing earning by itself, the button shows a bubble
    // and keeps the boost.
    Game game(SaveWith().Business(1).CashExpress(1).FeaturesUnlocked().TutorialsDone());
    const auto& bubble = Side("CashExpressButton").Find("Bubble")->RequireComponent<Engine::CanvasGroup>();
    // The second round shows that the bubble can come back after it has faded. It is opaque at 0.6
    // seconds and gone at 2.6.
    for (int tap = 0; tap < 2; ++tap) {
        game.Tap("CashExpressButton");
        game.Wait(600ms);
        EXPECT_EQ(bubble.Alpha(), 1);
        game.Wait(2s);
        EXPECT_EQ(bubble.Alpha(), 0);
    }
    EXPECT_EQ(Player().CashExpressTimes(), 1);
}

TEST_F(Play, SideButtonsAppearAsTheirFeaturesUnlock) {
    Game game(SaveWith().Business(1).TutorialsDone());
    for (const char* locked :
         {"CashExpressButton", "RandomEventButton", "InstantCashButton", "FreeBonusButton", "DiscountButton"}) {
        EXPECT_FALSE(IsShown(locked)) << locked;
    }

    // Each flag is set before its event is raised, so that whoever listens finds the feature
    // already unlocked.
    Player().FeatureSwitcher.IsCashExpressUnlocked = true;
    EventBus::Instance().UnlockCashExpress();
    Player().FeatureSwitcher.IsQuestionUnlocked = true;
    EventBus::Instance().OnNewEventUnlocked.Raise(EventType::QUESTION_CREATOR_UNLOCKED);
    game.Step();
    EXPECT_TRUE(game.CanTap("CashExpressButton"));
    EXPECT_TRUE(game.IsActive("RandomEventButton/RedDot"));

    // Answering starts a countdown on the button, and until it ends a tap opens no question.
    BusinessService::Instance().FindCreatorByType<QuestionCreator>(CreatorType::Question)->ChooseAnswer(true);
    game.Wait(1200ms);
    EXPECT_EQ(game.TextOf("RandomEventButton/LeftTime"), "58s");
    game.TapAt("RandomEventButton");
    EXPECT_FALSE(game.IsOpen(DialogID_UIRandomEventDialog));
    game.Tap("ShopButton");
    EXPECT_TRUE(game.IsOpen(DialogID_UIShopDialog));
}

TEST_F(Play, OffersThatAreSwitchedOffStayHidden) {
    Game game(Regular());
    // Even a discount that is already running must not keep its button up once the offer is
    // switched off.
    Bonus(TimedBonusType::Discount).Claim();
    RebuildScreens(game, [](VoskRemoteConfig& config) {
        config.bonus_config.instant_cash.enable = false;
        config.bonus_config.discount.enable = false;
        config.bonus_config.question.enable = false;
        config.misc_config.leader_board_forenotice_config.reset();
    });
    for (const char* off : {"InstantCashButton", "DiscountButton", "RandomEventButton", "LeaderboardButton"}) {
        EXPECT_FALSE(IsShown(off)) << off;
    }
}

TEST_F(Play, NineSideButtonsFitInTheGutterUntilTheCompetitionNoticeEnds) {
    Game game(Regular());
    Bonus(TimedBonusType::Discount).Claim();
    // The discount is claimed and its offer then skipped. The running bonus alone has to keep the
    // button in the column.
    BusinessService::Instance().FindCreatorByType(CreatorType::Discount)->Skip();
    game.Wait(1s);

    const Engine::Rect gutter = Column().Parent()->Transform().WorldBounds();
    const std::vector<SideButton*> buttons = Column().GetComponentsInChildren<SideButton>();
    // An assertion, because the loop below would pass without checking anything if the list were
    // empty.
    ASSERT_EQ(buttons.size(), 9U);
    for (const SideButton* button : buttons) {
        const std::string& name = button->GetObject().Name();
        EXPECT_TRUE(game.CanTap(name)) << name;
        // Buttons must not reach below the lower edge of the gutter. The small margin absorbs
        // float rounding in the layout.
        EXPECT_GE(button->Transform().WorldBounds().Min().y, gutter.Min().y - 0.001F) << name;
    }

    // This rebuilds the HUD, so the button pointers collected above must not be used from here on.
    AnnounceCompetition(game, 1min);
    EXPECT_TRUE(IsShown("LeaderboardButton"));
    game.Away(1min);
    game.Step(2);
    EXPECT_FALSE(IsShown("LeaderboardButton"));
}

TEST_F(Play, RocketCashHasNoOfferButCountsARunningBonusDown) {
    Game game(Regular());
    BaseTimedBonus& rocket = Bonus(TimedBonusType::RocketCash);
    // Claimed before the button is added, so the button has to pick up a bonus that is already
    // under way.
    rocket.Claim();
    AddSideButton(game, "RocketCashButton");
    EXPECT_EQ(game.TextOf("RocketCashButton/CountDown"), "60s");
    game.Away(1min);
    game.Step(2);
    EXPECT_FALSE(IsShown("RocketCashButton"));

    // No button leads to this page, so it is opened by hand. Its last two arguments are left
    // empty, and the tap on Watch has to cope with that and leave the page readable.
    auto& page = UIManager::Instance().ShowDialogSync<UIAdBonusDialog>(DialogID_UIAdBonusDialog);
    page.Setup(CreatorType::RocketCash, &rocket, {}, {});
    game.Tap(Watch);
    EXPECT_EQ(game.TextOf("UIAdBonusDialog/Content/Offer"),
              "Watch a video to increase your profits x5 for 60 seconds.");
}

TEST_F(Play, TheCheckInAndTaskButtonsShowADotWhileThereIsSomethingToClaim) {
    Game game(Regular());
    BusinessService::Instance().InitializeCheckIn();
    GoalService::Instance().InitializeDailyGoal();
    AddSideButton(game, "CheckInButton");
    AddSideButton(game, "TaskButton");

    EXPECT_TRUE(game.IsActive("CheckInButton/RedDot"));
    BusinessService::Instance().GetDailyCheckIn()->CheckIn();
    // The check-in was made on the service and not in its dialog, so the closing of that dialog is
    // announced by hand. That is the button's cue to look again.
    UIManager::Instance().OnDialogClosed.Raise(DialogID_UICheckinDialog);
    EXPECT_FALSE(game.IsActive("CheckInButton/RedDot"));

    DailyGoalStrategy& goals = *GoalService::Instance().DailyGoal();
    // The reset has to succeed for the list to hold the item that at(0) takes.
    ASSERT_TRUE(goals.ResetGoalItems());
    const auto goal = goals.GoalSubItems().at(0);
    EXPECT_FALSE(game.IsActive("TaskButton/RedDot"));
    // Goes straight to the full progress, which makes the goal claimable and lights the dot.
    // Claiming it puts the dot out.
    goals.OnGoalUpdate(goal->GetGoalType(), goal->MaxProgress(), nullptr);
    EXPECT_TRUE(game.IsActive("TaskButton/RedDot"));
    goals.ClaimGoal(*goal);
    EXPECT_FALSE(game.IsActive("TaskButton/RedDot"));
}

TEST_F(Play, TheBonusButtonsAddTwoHoursWithoutAVideo) {
    Game game(Regular());
    AddSideButton(game, "SpeedUpButton");
    // Goes under the HUD itself and not into the column, so AddSideButton cannot be used. The
    // start-up calls are the same.
    auto& doubleCash = Engine::Prefab("Prefabs/Bonus/DoubleCashButton").Instantiate<DoubleCashButton>(Hud());
    doubleCash.Initialized();
    doubleCash.RegisterEvents();
    EXPECT_FALSE(game.IsActive("DoubleCashButton/CountDown"));

    game.Tap("DoubleCashButton");
    EXPECT_EQ(game.TextOf("DoubleCashButton/CountDown"), "2h0m0s");
    game.Tap("SpeedUpButton");
    // Two taps bank 2 hours each, and 0.6 seconds later 3:59:59.4 is left, shown without the
    // fraction. The tap on double cash must not count here, or it would be more.
    game.Tap("SpeedUpButton");
    game.Wait(600ms);
    EXPECT_EQ(game.TextOf("SpeedUpButton"), "3h59m59s");
}

TEST_F(Play, ABonusBarGlowsUntilItsVideoIsWatched) {
    for (const std::string bar : {"SpeedUpBar", "DoubleCashBar"}) {
        SCOPED_TRACE(bar);
        // A new game for each bar, so that the second does not start with time banked by the
        // first.
        Game game(Regular());
        Engine::Prefab("Prefabs/Bonus/" + bar).Instantiate<LongBonusBar>(Hud()).InitMenuBar();
        EXPECT_EQ(game.TextOf(bar), "00:00:00");
        EXPECT_TRUE(game.IsActive(bar + "/Light"));

        game.Tap(bar);
        WatchVideo(game, Claim);
        EXPECT_EQ(game.TextOf(bar), "02:00:00");
        EXPECT_FALSE(game.IsActive(bar + "/Light"));
    }
}

TEST_F(Play, TheVideoStepsBarReachesTheLastTickedMark) {
    Game game(Regular());
    auto& steps = Engine::Prefab("Prefabs/Bonus/AdRewardProgress").Instantiate<AdRewardProgressElement>(Hud());
    // The bar runs from the first mark to the last. With 5 marks and 1 ticked it stands at (1 - 1)
    // / (5 - 1) = 0, and with 3 ticked at (3 - 1) / (5 - 1) = 0.5.
    steps.Setup(5, 1);
    EXPECT_EQ(steps.ActiveProgress(), 0);
    steps.SetActiveCount(3);
    game.Step();
    EXPECT_EQ(steps.ActiveProgress(), 0.5F);
    EXPECT_EQ(game.TextOf("AdRewardProgress"), "4");
}

}  // namespace
}  // namespace Testing

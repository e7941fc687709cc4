/*
 * Runs the game with simulated ad networks and asks for rewarded videos the way its dialogs do.
 * Each request adds its caller's name to one shared text when it is paid, so that text shows both
 * who was paid and how often. The networks are scripted before a request, and a wait longer than a
 * video follows it.
 */
#include "ads/AdsMediationService.h"
#include "economy/BusinessService.h"
#include "economy/bonuses/BaseTimedBonus.h"
#include "simulated/ads/AdSimulation.h"
#include "support/game/EveryNetwork.h"
#include "support/game/Game.h"
#include "ui/audio/AudioService.h"
#include "ui/dialog/UIManager.h"
#include "ui/services/DialogUtils.h"
#include "ui/services/TimeBonusViewHelper.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Velmora;
using Simulated::AdSimulation;
using Outcome = AdSimulation::ShowOutcome;

class RewardedVideoTest : public Play {
protected:
    // Gives the networks time to load their first videos, so that a request can play at once.
    RewardedVideoTest() { game.Wait(2s); }

    void Ask(std::string caller) {
        // The name is captured by value, as the reward arrives long after this call has returned.
        DialogUtils::ShowAdsOrLoading("Offline", [this, caller] { paid += caller; });
    }

    void Watch() { game.Wait(AdSimulation::AdLength + 2s); }

    // Declared before the game and so destroyed after it, which keeps the text valid for late
    // rewards.
    std::string paid;
    Game game{SaveWith().TutorialsDone()};
};

TEST_F(RewardedVideoTest, ADoubleTapPlaysOneSilentVideoAndPaysTheFirstCaller) {
    Ask("first");
    Ask("second");
    EXPECT_FALSE(game.IsOpen(DialogID::DialogID_UIAdsLoadingDialog));
    game.Wait(1s);
    EXPECT_TRUE(AudioService::Instance().IsAudioPaused());

    Watch();
    EXPECT_EQ(paid, "first");
    EXPECT_FALSE(AudioService::Instance().IsAudioPaused());
}

TEST_F(RewardedVideoTest, AVideoThatIsClosedEarlyOrNeverReportsBackPaysNothingAndBlocksNothing) {
    // Even the video that never reports back must give the sound back within the wait. The paid
    // request after the loop shows that neither outcome blocks the next one.
    for (const Outcome outcome : {Outcome::CloseEarly, Outcome::Hang}) {
        ScriptEveryNetwork({.show = outcome});
        Ask("unearned");
        Watch();
        EXPECT_FALSE(AudioService::Instance().IsAudioPaused());
    }
    ScriptEveryNetwork({.show = Outcome::Play});
    Ask("earned");
    Watch();
    EXPECT_EQ(paid, "earned");
}

TEST_F(RewardedVideoTest, ARequestIsIgnoredWhileAnotherWaitsForItsVideo) {
    // Uses up the loaded videos, and lets no new one come.
    ScriptEveryNetwork({.load = AdSimulation::LoadOutcome::Hang});
    // Ends because the script above keeps new videos from loading, so each round uses one up.
    while (AdsMediationService::Instance().CanShowVideoAd("Offline")) {
        Ask("");
        Watch();
    }
    const size_t screens = UIManager::Instance().OpenDialogs().size();

    Ask("first");
    Ask("second");
    EXPECT_TRUE(game.IsOpen(DialogID::DialogID_UIAdsLoadingDialog));
    // Compared with the dialogs that were open before, the two requests together add a single
    // loading dialog.
    EXPECT_EQ(UIManager::Instance().OpenDialogs().size(), screens + 1);
}

TEST_F(RewardedVideoTest, ATapThatFindsOnlyExpiredAdsWaitsInTheLoadingDialogForAFreshOne) {
    // The loaded videos no longer count, so the request opens the loading dialog and is paid later
    // without a second tap.
    Platform::Use<AdSimulation>().ExpireLoadedAds();
    Ask("patient");
    EXPECT_TRUE(game.IsOpen(DialogID::DialogID_UIAdsLoadingDialog));
    Watch();
    EXPECT_EQ(paid, "patient");
}

TEST_F(RewardedVideoTest, ATimedBonusIsExtendedBeforeItsViewHearsOfIt) {
    const BaseTimedBonus& bonus = *BusinessService::Instance().GetTimedBonusByType(TimedBonusType::SpeedUp);
    TimeSpan left{};
    // The time is read inside the callback. It equals one full portion because the bonus was
    // extended first; in the other order it would still be zero.
    TimeBonusViewHelper::AddSpeedUp([&] { left = bonus.RemainTimeSpan(); });
    Watch();
    EXPECT_EQ(left, bonus.PerProfitTime());
}

}  // namespace
}  // namespace Testing

/*
 * Plays the prestige, in which pending officers are claimed either by a reset of the businesses or
 * for diamonds, and the escape that enough officers open. Most cases start from the Briber save,
 * with 200 officers pending, and tap through the same dialogs: the officers' page, the choice
 * between Reset and Keep, and the result. A reset also offers a fifth more officers for a video
 * before the result is shown. Double taps stand where a second tap must not claim, pay or report
 * again.
 */
#include "ads/AdPlace.h"
#include "ads/AdsMediationService.h"
#include "economy/BusinessService.h"
#include "economy/Progress.h"
#include "economy/business/Business.h"
#include "economy/prestige/Angel.h"
#include "simulated/sdk/SdkJournal.h"
#include "support/game/Game.h"
#include "ui/dialog/UIManager.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Velmora;
using enum DialogID;
using testing::HasSubstr;

constexpr char Claim[] = "UIAngelDialog/Content/Unlocked/Claim";
constexpr char Reset[] = "UIClaimInfoDialog/Content/Reset";
// The way that costs 150 diamonds and skips the offer of a video.
constexpr char Keep[] = "UIClaimInfoDialog/Content/Keep";
constexpr char Watch[] = "UIClaimConfirmDialog/Content/Watch";
constexpr char BackToWork[] = "UIBribeSuccessDialog/Content/Ok";
constexpr char Escape[] = "Before/Plan/Escape";

/// This much lifetime cash has earned 200 officers.
SaveWith Briber() {
    // The 10 customers tell the two ways apart: fewer are left after a reset, and all 10 after a
    // prestige for diamonds.
    return SaveWith().LifetimeCash(10, 3).Cash(5, 1).Business(1, 10).FeaturesUnlocked().TutorialsDone();
}

Angel& TheAngel() {
    return BusinessService::Instance().GetAngel();
}

// Counts claimed officers only. Those still pending are shown on the officers' page and are not in
// this number.
double Officers() {
    return TheAngel().AlreadyGotAngelBonus().AngelAmount.RevertToDouble();
}

int Customers() {
    return BusinessService::Instance().FindBusinessById(1)->CustomerCount();
}

// Compares whole lines, so the event must be given with all its parameters, as in "first_claim
// main=hit".
int Reports(const std::string& event) {
    const auto& lines = Platform::Use<Simulated::SdkJournal>().Lines();
    return std::ranges::count(lines, "analytics event " + event);
}

// Returns with the video started and not yet finished, so the caller has to wait for its end. The
// wait before the tap is needed because a video may not be ready at once.
void StartTheVideoAfterAReset(Game& game) {
    game.Tap("ClaimButton");
    game.Tap(Claim);
    game.Tap(Reset);
    game.WaitUntil("a video", [] { return AdsMediationService::Instance().CanShowVideoAd(AdPlace::ClaimMoreAngel); });
    game.DoubleTap(Watch);
}

TEST_F(Play, APrestigeWithAResetStartsOverOnceTheExtraOfficersAreDeclined) {
    Game game(Briber());
    // The handle turns false once the dialog is destroyed, which shows when the old screen is
    // replaced: not at the reset, but only after the offer is answered.
    const Engine::Handle<DialogBase> oldScreen = UIManager::Instance().GetDialog(DialogID_UIPlayScreenDialog);
    game.Tap("ClaimButton");
    EXPECT_THAT(game.TextOf("Unlocked/Owned/Detail"), HasSubstr("7%"));
    EXPECT_THAT(game.TextOf("Unlocked/Pending/Amount"), HasSubstr("200"));
    game.Tap(Claim);
    game.DoubleTap(Reset);
    game.Wait(500ms);

    // The 200 are granted before the offer is answered, so declining it takes nothing away.
    EXPECT_EQ(Officers(), 200);
    EXPECT_LT(Customers(), 10);
    EXPECT_TRUE(oldScreen);
    // A fifth of the 200 officers.
    EXPECT_THAT(game.TextOf("UIClaimConfirmDialog/Content/Offer"), HasSubstr("40"));
    EXPECT_EQ(Reports("first_claim main=hit"), 1);

    game.Tap("UIClaimConfirmDialog/Content/Decline");
    game.Tap(BackToWork);
    EXPECT_FALSE(oldScreen);
    EXPECT_EQ(Officers(), 200);
    EXPECT_FALSE(UIManager::Instance().IsAnyDialogOpen(DialogType::Container_Dialog));
}

TEST_F(Play, AVideoAddsAFifthToTheOfficersClaimed) {
    Game game(Briber());
    StartTheVideoAfterAReset(game);
    game.WaitUntil("the result", [&] { return game.IsOpen(DialogID_UIBribeSuccessDialog); });
    game.Wait(500ms);

    EXPECT_EQ(Officers(), 240);
    // Each officer adds 7%: 240 x 0.07 = 16.8, and the profit itself makes it 17.8.
    EXPECT_EQ(game.TextOf("UIBribeSuccessDialog/Content/Profit/Amount"), "x17.8");
    game.Restart();
    EXPECT_EQ(Officers(), 240);
}

TEST_F(Play, TheExtraOfficersComeEvenIfTheirOfferHasClosed) {
    Game game(Briber());
    StartTheVideoAfterAReset(game);
    // The offer goes while the video is still running, so the reward must not depend on that
    // dialog.
    UIManager::Instance().CloseDialog(DialogID_UIClaimConfirmDialog);
    game.WaitUntil("the video's end", [] { return !AdsMediationService::Instance().IsShowingAd(); });
    game.Tap(BackToWork);
    EXPECT_EQ(Officers(), 240);
}

TEST_F(Play, ALongAbsenceDuringTheOfferLeavesOneSetOfScreens) {
    Game game(Briber());
    game.Tap("ClaimButton");
    game.Tap(Claim);
    game.Tap(Reset);
    game.Away(25h);
    game.Wait(1s);
    game.Tap(BackToWork);

    EXPECT_EQ(Officers(), 200);
    // The match is exact in number and order, so a second play screen or a leftover offer fails
    // it.
    EXPECT_THAT(game.Look().dialogs, testing::ElementsAre(static_cast<int>(DialogID_UIPlayScreenDialog),
                                                          static_cast<int>(DialogID_HUDDialog)));
}

TEST_F(Play, APrestigeForDiamondsKeepsTheBusinesses) {
    // One diamond short of the price, so the first Keep leads to the shop and claims nothing.
    Game game(Briber().Diamonds(149));
    game.Tap("ClaimButton");
    game.Tap(Claim);
    game.Tap(Keep);
    EXPECT_EQ(TheAngel().ClaimTimes(), 0);
    game.Tap("UIShopDialog/Content/Close");

    Player().AddCoins(1);
    game.DoubleTap(Keep);
    EXPECT_FALSE(game.IsOpen(DialogID_UIClaimInfoDialog));
    // 149 and 1 pay the price of 150 exactly, once, although Keep was tapped twice.
    EXPECT_EQ(Player().Coins(), 0);
    EXPECT_EQ(Officers(), 200);
    EXPECT_EQ(Customers(), 10);
    // 200 officers at 7% each add 14 to the profit's own 1.
    EXPECT_EQ(game.TextOf("Unlocked/Owned/Detail"), "(Total profits x15)");
    game.Tap(BackToWork);
    EXPECT_FALSE(UIManager::Instance().IsAnyDialogOpen(DialogType::Container_Dialog));
}

TEST_F(Play, TheOfficersPageIsLockedThenEmptyThenFollowsTheCash) {
    Game game(SaveWith().Business(1).TutorialsDone());
    game.Tap("ClaimButton");
    EXPECT_THAT(game.TextOf("Locked/Sign/Tip"), HasSubstr("Telephone Booth"));
    EXPECT_FALSE(game.IsActive(Claim));
    game.Tap("UIAngelDialog/Content/Close");

    Player().FeatureSwitcher.IsClaimAngelUnlocked = true;
    game.Tap("ClaimButton");
    // Nothing is pending yet, so a notification comes up in place of the choice between Reset and
    // Keep.
    game.Tap(Claim);
    EXPECT_FALSE(game.IsOpen(DialogID_UIClaimInfoDialog));
    game.Tap("UINotificationDialog/Content/Confirm");

    // The same lifetime cash as in Briber, set while the page is open: its amount must follow
    // without being opened again.
    Progress().HistoryObtainedCash = BigNumber(10, 3);
    game.Step();
    EXPECT_THAT(game.TextOf("Unlocked/Pending/Amount"), HasSubstr("200"));
}

TEST_F(Play, EnoughOfficersLeadToTheEscapeAndItsBoost) {
    Game game(Briber().LifetimeCash(1, 6).Diamonds(150));
    game.Tap("EventButton");
    // Only claimed officers count towards the 2,500, so the pending ones leave this at 0 and the
    // tap on Escape does nothing.
    EXPECT_EQ(game.TextOf("Before/Plan/Officers"), "0/2,500");
    game.TapAt(Escape);
    EXPECT_FALSE(Progress().HasEscaped());
    game.Tap("UIGildDialog/Content/Close");

    game.Tap("ClaimButton");
    game.Tap(Claim);
    game.Tap(Keep);
    game.Tap(BackToWork);
    // The page has opened by itself after the claim, and without its close button or the other tab
    // the escape is the way on.
    EXPECT_FALSE(game.IsActive("UIGildDialog/Content/Close"));
    EXPECT_FALSE(game.IsActive("Tabs/GildTab"));
    game.DoubleTap(Escape);
    EXPECT_TRUE(Progress().HasEscaped());
    EXPECT_FALSE(game.IsOpen(DialogID_UIGildDialog));

    for (int page = 0; page < 4; ++page) game.Tap("UIClaimStoryDialog/Continue");
    // One report, although Escape was tapped twice.
    EXPECT_EQ(Reports("user_guide3 main=show_escape_guide4"), 1);
    game.Wait(500ms);
    EXPECT_EQ(game.TextOf("UIEscapeClaimDialog/Content/Boost"), "Profits x3");
    game.Tap("UIEscapeClaimDialog/Content/Claim");

    game.Tap("EventButton");
    EXPECT_EQ(game.TextOf("After/Postcard/Boost"), "Freedom Boost: Profit x3");
    EXPECT_FALSE(game.IsActive(Escape));
}

}  // namespace
}  // namespace Testing

/*
 * Plays the stretches that scenarios share: the opening story, the tutorials, a return from
 * absence and a video ad. The moves act through Game but ask the game's own services whether a
 * stretch is over, and where they wait with WaitUntil, an end that does not come throws.
 * FollowTheTutorials repeats TapWhatItPointsAt, which gets its target from Invitation and checks
 * the pointing hand before it taps.
 */
#include "support/game/Moves.h"

#include <fmt/core.h>

#include "ads/AdsMediationService.h"
#include "engine/canvas/Screen.h"
#include "guide/GuideService.h"
#include "guide/overlay/GuideDialog.h"
#include "ui/dialog/UIManager.h"
#include "ui/loot/CurrencyOffsetService.h"

namespace Testing {
namespace {

using namespace Velmora;

// Bounds the loops over story and tutorials, so that one without an end cannot hang the test.
constexpr int MostTaps = 40;

bool InGuide() {
    return GuideService::Instance().InGuide();
}

/// Where the overlay asks for a tap now, if it does.
const Engine::Object* Invitation() {
    const auto* overlay = UIManager::Instance().GetDialog<GuideDialog>();
    if (!overlay) return nullptr;
    const auto shown = [overlay](std::string_view path) {
        const Engine::Object* part = overlay->GetObject().Find(path);
        return part->ActiveInHierarchy() ? part : nullptr;
    };
    // The hint goes first: with both the hint and the pointer up, the hint gets the tap.
    if (const Engine::Object* hint = shown("Dialogue/TapHint")) return hint;
    // An active pointer is not enough, as its hand or its arrow has to show too. The tap still
    // goes to the position of the pointer itself.
    return shown("Pointer/HandContent") || shown("Pointer/ArrowContent") ? shown("Pointer") : nullptr;
}

/// A hand that points near an edge must not hang off the stage.
void ExpectTheHandOnTheStage() {
    const auto* overlay = UIManager::Instance().GetDialog<GuideDialog>();
    const Engine::Object* hand = overlay ? overlay->GetObject().Find("Pointer/HandContent/Hand") : nullptr;
    if (!hand || !hand->ActiveInHierarchy()) return;
    constexpr float Slack = 1;
    // The origin is the middle of the stage, so a width of 1080 runs from -540 to 540, and the
    // slack lets the hand reach 541.
    const Engine::Vec2 half = Engine::Screen::Size() * 0.5F + Slack;
    const Engine::Rect drawn = hand->Transform().WorldBounds();
    const Engine::Vec2 min = drawn.Min() * Engine::Screen::DesignPixelsPerUnit;
    const Engine::Vec2 max = drawn.Max() * Engine::Screen::DesignPixelsPerUnit;
    EXPECT_TRUE(min.x >= -half.x && min.y >= -half.y && max.x <= half.x && max.y <= half.y)
        << fmt::format("the hand reaches from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) of a stage of {:.0f} x {:.0f}",
                       min.x, min.y, max.x, max.y, 2 * (half.x - Slack), 2 * (half.y - Slack));
}

}  // namespace

void SkipTheStory(Game& game) {
    for (int taps = 0; taps < MostTaps && game.IsOpen(DialogID::DialogID_UIStoryDialog); ++taps) {
        game.Tap("UIStoryDialog/Continue");
    }
}

bool TapWhatItPointsAt(Game& game) {
    game.WaitUntil("something to tap", [] { return Invitation() || !InGuide(); });
    game.Step(3);
    // The invitation can go away during those frames. While the guide is still on, true sends the
    // caller round again without a tap.
    if (!Invitation()) return InGuide();
    ExpectTheHandOnTheStage();
    game.HoldAt(Engine::Screen::WorldToWindow().Point(Invitation()->Transform().WorldPosition()), {});
    return true;
}

void FollowTheTutorials(Game& game) {
    // Rounds without a tap count as well. The 41st round that returns true fails the assertion,
    // which also leaves the loop.
    for (int taps = 0; TapWhatItPointsAt(game); ++taps) ASSERT_LT(taps, MostTaps) << "the tutorial does not end";
}

bool IsCashInFlight() {
    return !CurrencyOffsetService::Instance().GetCurrencyOffset(Currency::Cash).IsZero();
}

void ComeBackAfter(Game& game, Platform::TimeSpan absence) {
    game.Away(absence);
    game.Tap("WelcomebackDialog/Content/Collect");
    game.WaitUntil("the cash to land", [] { return !IsCashInFlight(); });
}

void AwaitVideo(Game& game) {
    game.WaitUntil("a video", [] { return AdsMediationService::Instance().CanShowVideoAd("Test"); });
}

void FinishVideo(Game& game) {
    // Without an ad on screen the wait below would be over at once and prove nothing.
    ASSERT_TRUE(AdsMediationService::Instance().IsShowingAd());
    game.WaitUntil("the video's end", [] { return !AdsMediationService::Instance().IsShowingAd(); });
}

void WatchVideo(Game& game, std::string_view button) {
    AwaitVideo(game);
    game.Tap(button);
    // The first tap waited for the button. This one follows at once, even if the ad already covers
    // it.
    game.TapAt(button);
    FinishVideo(game);
}

}  // namespace Testing

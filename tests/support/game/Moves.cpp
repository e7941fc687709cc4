#include "support/game/Moves.h"

#include "ads/AdsMediationService.h"
#include "engine/canvas/Screen.h"
#include "guide/GuideService.h"
#include "guide/overlay/GuideDialog.h"
#include "ui/dialog/UIManager.h"
#include "ui/loot/CurrencyOffsetService.h"

namespace Testing {
namespace {

using namespace Velmora;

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
    if (const Engine::Object* hint = shown("Dialogue/TapHint")) return hint;
    return shown("Pointer/HandContent") || shown("Pointer/ArrowContent") ? shown("Pointer") : nullptr;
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
    if (!Invitation()) return InGuide();
    game.HoldAt(Engine::Screen::WorldToWindow().Point(Invitation()->Transform().WorldPosition()), {});
    return true;
}

void FollowTheTutorials(Game& game) {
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
    ASSERT_TRUE(AdsMediationService::Instance().IsShowingAd());
    game.WaitUntil("the video's end", [] { return !AdsMediationService::Instance().IsShowingAd(); });
}

void WatchVideo(Game& game, std::string_view button) {
    AwaitVideo(game);
    game.Tap(button);
    game.TapAt(button);
    FinishVideo(game);
}

}  // namespace Testing

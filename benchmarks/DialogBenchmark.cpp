/*
 * Registers one benchmark for each row of the dialog registry and times how long that dialog takes
 * to open in a late game. OpenDialog starts a driver, plays until the late game and calls Reopen,
 * once for the first opening and then once per iteration. Reopen closes the dialog, calls Open and
 * adds the time of the call to that of the next frame. The time is handed to the library by hand,
 * so closing and the later frames do not count. Any exception on the way marks that one benchmark
 * as failed.
 */
#include <chrono>
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "LateGame.h"
#include "dialogs/bonus/UIAdBonusDialog.h"
#include "dialogs/bonus/UIAdsLoadingDialog.h"
#include "dialogs/bonus/UIBonusClaimAnimDialog.h"
#include "dialogs/bonus/UIBonusClaimDialog.h"
#include "dialogs/gild/UIGildDialog.h"
#include "dialogs/gild/UIGildInfoDialog.h"
#include "dialogs/milestones/UIBreakpointBonusDialog.h"
#include "dialogs/milestones/UIBreakpointGalleryDialog.h"
#include "dialogs/notices/UIToastDialog.h"
#include "dialogs/prestige/UIAngelDialog.h"
#include "dialogs/prestige/UIBribeSuccessDialog.h"
#include "dialogs/prestige/UIClaimConfirmDialog.h"
#include "dialogs/prestige/UIClaimInfoDialog.h"
#include "dialogs/question/UIRandomEventDialog.h"
#include "dialogs/rewards/UIRewardDisplayDialog.h"
#include "dialogs/rewards/UITimeSkipRewardDialog.h"
#include "dialogs/shop/ShopItemViewModel.h"
#include "dialogs/shop/UIPurchaseClaimDialog.h"
#include "dialogs/shop/UIShopDialog.h"
#include "dialogs/story/StoryDialogBase.h"
#include "dialogs/welcome/WelcomebackDialog.h"
#include "economy/BusinessService.h"
#include "economy/Progress.h"
#include "economy/business/Business.h"
#include "economy/goals/GoalService.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/DataManager.h"
#include "guide/GuideService.h"
#include "hud/HUDDialog.h"
#include "playtest/Driver.h"
#include "ui/dialog/UIManager.h"
#include "ui/dialog/UIResourceDefine.h"
#include "ui/services/DialogUtils.h"
#include "ui/settings/UIConfigService.h"

// Opens each dialog of the registry over a running game in which every upgrade and manager is still for sale. The time
// is that of the opening and its frame, drawn; it has to stay under half a frame, 8.3 ms.
//
//   first_ms  the same for the very first opening, which also loads its assets (those of the play screen and the HUD
//             are loaded already)
//   later_ms  the slowest of the frames that follow, while the dialog grows and builds its last rows

namespace {

using namespace std::chrono_literals;
using namespace Velmora;
using Milliseconds = std::chrono::duration<double, std::milli>;

// The exact number of timed openings per dialog; the first one, reported as first_ms, comes on
// top.
constexpr int Openings = 10;
// Frames stepped after each timed opening, from which the slowest is taken.
constexpr int LaterFrames = 20;

/// With the data and the set-up that the game gives it.
void Open(DialogID id) {
    using enum DialogID;
    UIManager& ui = UIManager::Instance();
    BusinessService& economy = BusinessService::Instance();
    // Stands for 987.6 times 1000 to the fifth power, a large amount for the dialogs that display
    // one.
    const BigNumber amount(987.6, 5);

    // A dialog that needs arguments or a set-up must have a case of its own here; an id without
    // one is opened bare by the default.
    switch (id) {
        case DialogID_HUDDialog:
            ui.ShowDialogSync<HUDDialog>(id).Setup();
            break;
        case DialogID_UIToastDialog:
            ui.ShowDialogSync<UIToastDialog>(id).Setup(EnglishText("title.laucherror"), EnglishText("desc.laucherror"),
                                                       EnglishText("tip_ok"), [] {});
            break;
        case DialogID_UINotificationDialog:
            // This one is opened through a helper that gets no id, so it is the check in Reopen
            // that tells whether the dialog really came up.
            DialogUtils::CheckShowAngelHighPriceNotification(Progress().AlreadyGotAngelAmount(), [] {});
            break;
        case DialogID_UIBreakpointGalleryDialog:
            UIBreakpointGalleryDialog::Show();
            break;
        case DialogID_UIBreakpointBonusDialog:
            ui.ShowDialogSync<UIBreakpointBonusDialog>(id, economy.FindBreakpointById(1));
            break;
        case DialogID_UIAngelDialog:
            ui.ShowDialogSync<UIAngelDialog>(id, &economy.GetAngel());
            break;
        case DialogID_UIClaimInfoDialog:
            ui.ShowDialogSync<UIClaimInfoDialog>(id).Setup(economy.GetAngel().GetAngelClaimInfo());
            break;
        case DialogID_UIClaimConfirmDialog:
            ui.ShowDialogSync<UIClaimConfirmDialog>(id, amount);
            break;
        case DialogID_UIBribeSuccessDialog:
            ui.ShowDialogSync<UIBribeSuccessDialog>(id, &economy.GetAngel());
            break;
        case DialogID_UIGildDialog:
            UIGildDialog::Show("button").SetupSelectGildPage();
            break;
        case DialogID_UIGildInfoDialog:
            ui.ShowDialogSync<UIGildInfoDialog>(id).Setup(UIGildInfoDialog::GildInfoState::Exchange);
            break;
        case DialogID_UIStoryDialog:
            // Both story dialogs share one class and differ only in the id and the story they are
            // given.
            ui.ShowDialogSync<StoryDialogBase>(id, ViewSettings().GetStorySettings().GameBeginStoryConfigs);
            break;
        case DialogID_UIClaimStoryDialog:
            ui.ShowDialogSync<StoryDialogBase>(id, ViewSettings().GetStorySettings().ClaimStoryConfigs);
            break;
        case DialogID_UIShopDialog:
            UIShopDialog::Show();
            break;
        case DialogID_UIPurchaseClaimDialog:
            ui.ShowDialogSync<UIPurchaseClaimDialog>(id).SetupAsPurchaseClaim(
                ShopItemViewModel(VoskClient::IncomeBoostConsumable{.boost = 4, .need_coins = 9}, 0));
            break;
        case DialogID_UIRewardDisplayDialog:
            UIRewardDisplayDialog::Show(RewardDisplayParams::RewardType::Coin, 100);
            break;
        case DialogID_UITimeSkipRewardDialog:
            UITimeSkipRewardDialog::Show(4, amount);
            break;
        case DialogID_UIAdBonusDialog:
            ui.ShowDialogSync<UIAdBonusDialog>(id).Setup(
                CreatorType::Discount, economy.GetTimedBonusByType(TimedBonusType::Discount), [] {}, [] {});
            break;
        case DialogID_UIAdsLoadingDialog:
            ui.ShowDialogSync<UIAdsLoadingDialog>(id);  // Once set up, it would give way to a video.
            break;
        case DialogID_UIBonusClaimDialog:
            ui.ShowDialogSync<UIBonusClaimDialog>(id).SetupAsDoubleCashBonusDialog([] {});
            break;
        case DialogID_UIBonusClaimAnimDialog:
            ui.ShowDialogSync<UIBonusClaimAnimDialog>(id, CreatorType::Discount);
            break;
        case DialogID_UIRandomEventDialog:
            // Takes the first question of the tables, which therefore must not be empty.
            ui.ShowDialogSync<UIRandomEventDialog>(id, Question(DataManager::Instance().QuestionConfigs().front()));
            break;
        case DialogID_WelcomebackDialog:
            ui.ShowDialogSync<WelcomebackDialog>(id, {.AwayTimeSpan = 2h, .AwayCashAmount = amount});
            break;
        default:
            ui.ShowDialogSync(id);
    }
}

/// Closes the last one first, and answers the milliseconds of the opening and its frame.
double Reopen(Playtest::Driver& driver, DialogID id) {
    // In the first call there may be nothing to close; later calls close what the previous one
    // opened, so that each opening starts from a closed dialog.
    UIManager::Instance().CloseDialog(id);
    // Gives the closing a frame of its own, which would otherwise be counted with the opening.
    driver.Step();
    // The answer is dropped on purpose: taking the stats here leaves only the frame after the
    // opening for the second call below.
    driver.TakeStats();

    const auto start = std::chrono::steady_clock::now();
    Open(id);
    // Read before the check that follows, so the check is not part of the time.
    const Milliseconds opening = std::chrono::steady_clock::now() - start;
    // Without this a dialog that refused to open would be reported as a very fast one. The
    // exception ends in the handler of OpenDialog.
    if (!UIManager::Instance().GetDialog(id)) throw std::runtime_error("it did not open");
    driver.Step();
    // The sum of both parts: a call of 3 ms and a frame of 4 ms answer 7, which is within the 8.3
    // allowed.
    return opening.count() + driver.TakeStats().totalMilliseconds;
}

// The handler belongs to the whole function, so the driver is already destroyed when it runs,
// while the state is still valid as a parameter.
void OpenDialog(benchmark::State& state, DialogID id) try {
    Playtest::Driver driver({.drawsEveryFrame = true});
    Benchmarks::PlayUntilLateGame(driver);
    // Runs before the loop, so loading the assets does not weigh on the timed openings.
    state.counters["first_ms"] = Reopen(driver, id);

    double later = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The library expects seconds: 5 ms are passed on as 0.005.
        state.SetIterationTime(std::chrono::duration<double>(Milliseconds(Reopen(driver, id))).count());
        // These frames are not in the iteration's time. Reopen has just taken the stats, so the
        // ones below cover these frames alone.
        driver.Step(LaterFrames);
        const Playtest::Stats stats = driver.TakeStats();
        if (stats.errors > 0) throw std::runtime_error("an error was logged");
        later += stats.worstMilliseconds;
    }
    // The library divides the sum by the iterations: ten openings whose slowest frames add up to
    // 40 ms are reported as 4.
    state.counters["later_ms"] = benchmark::Counter(later, benchmark::Counter::kAvgIterations);
} catch (const std::exception& error) {
    // Marks this dialog's benchmark as failed with the reason, and the remaining dialogs still
    // run.
    state.SkipWithError(error.what());
}

// Answers a value only so that it can initialize the constant below.
bool RegisterEveryDialog() {
    for (const auto& [id, row] : UIResourceDefine::dialogDefineDic()) {
        // Keeps the path from its last slash on, so a path ending in "/UIShopDialog" gives
        // "OpenDialog/UIShopDialog". The path must contain a slash, as substr throws when rfind
        // finds none.
        const std::string name = "OpenDialog" + row.PrefabPath.substr(row.PrefabPath.rfind('/'));
        benchmark::RegisterBenchmark(name.c_str(), OpenDialog, id)
            ->UseManualTime()
            ->Iterations(Openings)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}

// Initialized before main starts, so the dialogs are registered by the time the library chooses
// what to run.
const bool registered = RegisterEveryDialog();

}  // namespace

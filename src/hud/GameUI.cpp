/*
 * Tears the play screen and the HUD down and builds them again around an ascension, and decides
 * whether a reward for time away gets a dialog. The ascension events only put work into `_queue`;
 * the routine started by `BlockRebuild(true)` runs that work, in order, once `BlockRebuild(false)`
 * has cleared the flag. `_playScreen` is the shared sign that screens exist: `RebuildScreens` sets
 * it, `CleanScreens` empties it, and `CheckWelcomeBack` does nothing without it.
 */
#include "hud/GameUI.h"

#include "ads/AdsMediationService.h"
#include "dialogs/prestige/UIBribeSuccessDialog.h"
#include "dialogs/story/UIStoryDialog.h"
#include "dialogs/welcome/WelcomebackDialog.h"
#include "economy/BusinessService.h"
#include "foundation/records/UserData.h"
#include "foundation/tables/DataManager.h"
#include "guide/GuideService.h"
#include "hud/HUDDialog.h"
#include "ui/audio/AudioService.h"
#include "ui/dialog/UIManager.h"
#include "ui/loot/CurrencyOffsetService.h"
#include "ui/loot/LootOffsetService.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/sound/AudioSetting.h"

namespace Velmora {
namespace {

using Engine::NextFrame;
using Engine::Routine;
using enum DialogID;

/// An absence has to be longer than this to be worth a dialog.
constexpr TimeSpan ShortAbsence = std::chrono::seconds(DataManager::MinWelcomeBackSecond);

bool IsOpen(DialogID dialogId) {
    return UIManager::Instance().GetDialog(dialogId) != nullptr;
}

}  // namespace

void GameUI::RegisterEvents() {
    Player().OnAscensionStarted.Subscribe(*this, [this] { OnAscensionStarted(); });
    Player().OnAscensionFinished.Subscribe(*this, [this] { OnAscensionFinished(); });
    BusinessService::Instance().OnObtainedAwayReward.Subscribe(
        *this, [this](const AwayReward& reward) { CheckWelcomeBack(reward); });
}

// `_playScreen` has to be set before `CheckWelcomeBack`, which would otherwise drop the reward.
// That check also comes before the story, because an open story dialog would suppress it.
Routine GameUI::RebuildScreens() {
    const Engine::Handle<DialogBase> built = UIManager::Instance().ShowDialogSync(DialogID_UIPlayScreenDialog);
    _playScreen = built;
    UIManager::Instance().ShowDialogSync<HUDDialog>(DialogID_HUDDialog).Setup();
    AudioService::Instance().PlayBackgroundMusic(ViewSettings().GetAudioSetting().mainBGM, 1);
    CheckWelcomeBack(BusinessService::Instance().GetAwayReward());
    co_await CheckGameBeginStory();

    // A restart closes the claim dialogs, and so releases a rebuild that replaces these screens.
    if (!built || built->IsClosed()) co_return;
    GuideService::Instance().RegisterEventCallback();
    GuideService::Instance().OnEnterScreen();
    co_await NextFrame();
}

// Waits one frame whether or not the story is shown, and does not wait for the player to finish
// it.
Routine GameUI::CheckGameBeginStory() {
    if (!Player().CurrentUserVariedData().UiDisplayer.HasShowedGameBeginStory()) {
        UIManager::Instance().ShowDialogSync<UIStoryDialog>(DialogID_UIStoryDialog,
                                                            ViewSettings().GetStorySettings().GameBeginStoryConfigs);
    }
    co_await NextFrame();
}

// Emptying `_playScreen` first keeps a reward that arrives during the teardown from opening a
// dialog.
void GameUI::CleanScreens() {
    _playScreen = nullptr;
    GuideService::Instance().UnRegisterEventCallback();
    // This also ends a `ClaimRebuildScreens` that is still waiting, since it runs in this group.
    TaskManager::StopAllTasksInGroup(TaskManager::UI_GROUP_ID);
    CurrencyOffsetService::Instance().ClearAllCurrencyOffset();
    LootOffsetService::Instance().ClearAllLootOffset();
    UIManager::Instance().CloseAllDialog();
}

void GameUI::CheckWelcomeBack(const std::optional<AwayReward>& awayReward) {
    // A restart pays while there are no screens. RebuildScreens offers that reward, on top of the new ones.
    if (!_playScreen) return;
    if (IsOpen(DialogID_UIStoryDialog) || GuideService::Instance().InGuide() || IsOpen(DialogID_WelcomebackDialog))
        return;
    if (AdsMediationService::Instance().IsShowingAd()) return;
    // The empty reward is ruled out before its fields are read. An absence of exactly
    // `ShortAbsence` is still too short.
    if (!awayReward || awayReward->AwayTimeSpan <= ShortAbsence || awayReward->AwayCashAmount.IsZero()) return;
    UIManager::Instance().ShowDialogSync<WelcomebackDialog>(DialogID_WelcomebackDialog, *awayReward);
}

void GameUI::OnAscensionStarted() {
    _queue.emplace([this] { CleanScreens(); });
}

// The rebuild becomes a task of its own, so the routine that empties the queue does not wait for
// it.
void GameUI::OnAscensionFinished() {
    _queue.emplace([this] { TaskManager::StartTask(ClaimRebuildScreens(), TaskManager::UI_GROUP_ID); });
}

// Blocking again stops the earlier wait, so that two routines never empty the same queue; the
// queued work itself is kept. Releasing only clears the flag, which the waiting routine notices by
// itself.
void GameUI::BlockRebuild(bool isBlock) {
    _blockingRebuild = isBlock;
    if (!isBlock) return;
    if (_rebuildTask) _rebuildTask->Stop();
    // Not in the UI group, which the clean-up stops.
    _rebuildTask = TaskManager::StartTask(DelayRebuildHandle());
}

Routine GameUI::DelayRebuildHandle() {
    while (_blockingRebuild) co_await NextFrame();
    while (!_queue.empty()) {
        // The action is taken out of the queue before it runs, so one that queues more work leaves
        // the front intact, and the loop picks the addition up.
        const std::function<void()> action = std::move(_queue.front());
        _queue.pop();
        action();
    }
}

Routine GameUI::ClaimRebuildScreens() {
    co_await RebuildScreens();
    UIManager::Instance().ShowDialogSync<UIBribeSuccessDialog>(DialogID_UIBribeSuccessDialog,
                                                               &BusinessService::Instance().GetAngel());
}

}  // namespace Velmora

/*
 * Switches between the list of daily tasks and the view for when all are claimed. OnInit draws the
 * fitting view and subscribes to the refresh event, so new goals rebuild the list while the dialog
 * is open. A claim goes from a row's button to ClaimGoal, which pays out through the strategy and
 * changes the view after the last one. Both views run the same countdown, each on its own label.
 */
#include "dialogs/tasks/UITaskDialog.h"

#include <algorithm>
#include <stdexcept>

#include "ads/AdPlace.h"
#include "backend/tracking/KorbEventTrackHelper.h"
#include "backend/tracking/TrackService.h"
#include "dialogs/tasks/TaskDescElement.h"
#include "economy/goals/DailyGoalStrategy.h"
#include "economy/goals/GoalService.h"
#include "economy/goals/GoalTypeName.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/numbers/NumberText.h"
#include "ui/audio/AudioService.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/geometry/TransformExtensions.h"
#include "ui/services/DialogUtils.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/sound/AudioSetting.h"

namespace Velmora {
namespace {

const Engine::Registered<UITaskDialog> registered;

constexpr float AllCompleteAloneY = -320;
constexpr float AllCompleteAboveOfferY = -70.5F;

DailyGoalStrategy& DailyGoals() {
    DailyGoalStrategy* goals = GoalService::Instance().DailyGoal();
    // Stops with a clear error instead of following a null pointer; every access to the goals in
    // this dialog passes through here.
    if (!goals) throw std::logic_error("The daily tasks have not been started");
    return *goals;
}

bool AllTaskComplete() {
    // True for an empty list too, which would therefore show the completed view.
    return std::ranges::all_of(DailyGoals().GoalSubItems(), &GoalSubItem::HasClaimed);
}

std::string CountdownText() {
    return FormatText("Tasks will refresh in : <color=#CA3131>{0}</color>",
                      DialogUtils::LeftTimeToString(DailyGoals().RemainTimeSpan()));
}

void OnClickRefresh() {
    // A dialog that is still open hears of the new goals.
    DialogUtils::ShowAdsOrLoading(AdPlace::DailyTaskRestart, [] { DailyGoals().ResetGoalItems(); });
    // Sent for the tap itself, whether or not the video is watched to its end.
    KorbEventTrackHelper::Get("click_refresh").Send();
}

}  // namespace

void UITaskDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("countDownTMP", _countDownTMP);
    fields.Required("maualRefreshTMP", _maualRefreshTMP);
    fields.Required("refreshTipTMP", _refreshTipTMP);
    fields.Required("refreshBtn", _refreshBtn);
    fields.Required("itemPrefab", _itemPrefab);
    fields.Required("listRoot", _listRoot);
    fields.Required("allCompleteRoot", _allCompleteRoot);
    fields.Required("allCompleteTrans", _allCompleteTrans);
    fields.Required("normalTrans", _normalTrans);
}

void UITaskDialog::OnInit() {
    TrackService::Instance().LogEvent("show_dailytask");
    // Drawn directly, since the subscription below only hears of later refreshes.
    OnGoalItemRefreshed();
    _refreshBtn->Bind(*this, OnClickRefresh);
    DailyGoals().OnGoalItemRefreshed.Subscribe(*this, [this] { OnGoalItemRefreshed(); });
    KorbEventTrackHelper::Get("show_dailytask_page").Send();
}

void UITaskDialog::OnGoalItemRefreshed() {
    if (AllTaskComplete()) {
        LoadTaskCompletedView();
    } else {
        LoadTaskWaitingView();
    }
}

void UITaskDialog::LoadTaskWaitingView() {
    ShowView(false);
    // The old rows must go first, or a refresh would add the new goals beneath them.
    TransformExtensions::DestroyImmediateAllChild(*_listRoot);
    for (const auto& goal : DailyGoals().GoalSubItems()) {
        auto& row = _itemPrefab.Instantiate<TaskDescElement>(*_listRoot);
        row.GetObject().SetName(goal->DisplayName());
        // The row hands back its own goal, so one handler serves every row.
        row.Setup(goal, [this](GoalSubItem& tapped) { ClaimGoal(tapped); });
    }
}

void UITaskDialog::LoadTaskCompletedView() {
    ShowView(true);
    // With no resets left, the tip and button disappear and the remaining block moves from -70.5
    // down to -320.
    const bool canReset = DailyGoals().CanResetGoalTimes() > 0;
    _refreshTipTMP->SetActive(canReset);
    _refreshBtn->SetActive(canReset);
    _allCompleteRoot->Transform().SetLocalPosition({0, canReset ? AllCompleteAboveOfferY : AllCompleteAloneY});
    if (canReset) KorbEventTrackHelper::Get("show_video_page").AdPlace(AdPlace::DailyTaskRestart).Send();
}

void UITaskDialog::ShowView(bool allComplete) {
    for (const auto& object : _allCompleteTrans) object->SetActive(allComplete);
    for (const auto& object : _normalTrans) object->SetActive(!allComplete);
    // The label is chosen here and captured by value, so each change of view has to start the
    // countdown again to move it to the visible label.
    _countdown.Start([label = allComplete ? _maualRefreshTMP : _countDownTMP] { label->SetText(CountdownText()); });
}

void UITaskDialog::ClaimGoal(GoalSubItem& goal) {
    // Rows also report taps on unfinished goals, which stop here. A claim that the strategy turns
    // down gets no sound and no events.
    if (!goal.CanClaimGoal() || !DailyGoals().ClaimGoal(goal)) return;
    // While tasks remain, the tapped row updates itself on its next frame. Rebuilding the list
    // here would destroy that row during its own tap.
    if (AllTaskComplete()) LoadTaskCompletedView();

    TrackService::Instance().LogEvent("get_reward_dailytask", TrackHelper::CommonEventKey, NameOf(goal.GetGoalType()));
    AudioService::Instance().PlayOneShot(ViewSettings().GetAudioSetting().AchieveClip);
    KorbEventTrackHelper::Get("get_reward_dailytask").DailyTaskType(NameOf(goal.GetGoalType())).Send();
}

}  // namespace Velmora

/*
 * Draws the current main task with its progress and reward, pulses while the reward can be
 * claimed, and plays the change to the next task. Init places the bar and the business list, then
 * subscribes to the task, whose state changes redraw the bar through RenderTaskView. A tap leads
 * to ClaimMainTask, which claims through the goal strategy and then starts one of two animations.
 * _inAnimation is held from the claim to the end of that animation; meanwhile state changes draw
 * nothing, and the animation's own callbacks do the drawing.
 */
#include "hud/bars/MaintaskBar.h"

#include <algorithm>
#include <cmath>

#include "backend/tracking/KorbEventTrackHelper.h"
#include "economy/goals/GoalService.h"
#include "economy/goals/MainGoalStrategy.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "foundation/numbers/NumberText.h"
#include "hud/milestone/BreakpointUnlockView.h"
#include "hud/play/UIPlayScreenDialog.h"
#include "ui/audio/AudioService.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/dialog/UIManager.h"
#include "ui/geometry/TransformExtensions.h"
#include "ui/indicators/ProgressBar.h"
#include "ui/services/DialogUtils.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/rewards/RewardViewSetting.h"
#include "ui/settings/sound/AudioSetting.h"
#include "ui/settings/tasks/TaskViewSetting.h"

namespace Velmora {
namespace {

namespace Tweens = Engine::Tweens;

const Engine::Registered<MaintaskBar> registered;

// Local heights of the reward lines, which sit 2.2 units higher while the reward can be claimed.
constexpr float ClaimableRewardY = -3.9F;
constexpr float InProgressRewardY = -6.1F;

// One loop of the pulse is two beats of two half beats, 4 * 0.15 = 0.6 seconds, and then a rest of
// 2 seconds, so it repeats every 2.6 seconds.
constexpr int PulseBeats = 2;
constexpr float PulseScale = 1.08F;
constexpr float HalfBeatSeconds = 0.15F;
constexpr float PulseRestSeconds = 2;

// The change to a next task takes 0.1 + 0.2 = 0.3 seconds. MoveUpDelay counts from the start of
// the fade, so after the last task the list begins to move at 0.2 seconds and stops at 0.6.
constexpr float FadeOutSeconds = 0.1F;
constexpr float DropFromY = -150;
constexpr float RestingY = -279;
constexpr float DropSeconds = 0.2F;
constexpr float MoveUpDelay = 0.2F;
constexpr float MoveUpSeconds = 0.4F;

MainGoalStrategy& MainGoals() {
    return GoalService::Instance().GetMainGoalStrategy();
}

/// Empty for a reward of no known kind.
std::string_view RewardFormat(const RewardItem& reward) {
    // The sprite tag puts the currency's picture before the amount, which fills {0}.
    if (reward.IsCashReward()) return "<voffset=0.02em><size=+6><sprite=0></size></voffset><space=.2em>{0}";
    if (reward.IsCoinsReward()) return "<voffset=-0.01em><size=+6><sprite=3></size></voffset><space=.3em>{0}";
    if (reward.IsTicketsReward()) return "<voffset=+0.04em><size=+6><sprite=5></size></voffset><space=.1em>{0}";
    if (reward.IsCashExpressReward()) return "<voffset=0.1em><size=+6><sprite=8></size></voffset><space=.3em>{0}";
    return {};
}

// Does nothing while the play screen is not there to be found.
void SetBusinessListTop(float top) {
    if (auto* screen = UIManager::Instance().GetDialog<UIPlayScreenDialog>()) {
        TransformExtensions::SetTop(screen->businessRect(), top);
    }
}

// A cash reward is reported with a count of 0, as is an empty one; only the reward type tells them
// apart.
void TrackClaim(int goalId, const RewardItem& reward) {
    const bool isCount = !reward.IsEmptyReward() && !reward.IsCashReward();
    KorbEventTrackHelper::Get("claim_main_task")
        .MainTaskID(goalId)
        .MainTaskReward(isCount ? reward.Count() : 0)
        .RewardType(reward)
        .Send();
}

}  // namespace

void MaintaskBar::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("iconTask", _iconTask);
    fields.Required("taskDesc", _taskDesc);
    fields.Required("taskProgress", _taskProgress);
    fields.Required("taskProgressBar", _taskProgressBar);
    fields.Required("taskRewardTitle", _taskRewardTitle);
    fields.Required("taskRewardDesc", _taskRewardDesc);
    fields.Required("claimButton", _claimButton);
    fields.Required("claimRoot", _claimRoot);
    fields.Required("progressRoot", _progressRoot);
    fields.Required("rewardRoot", _rewardRoot);
}

// When all tasks are done the bar is scaled to nothing and gets neither a subscription nor a tap
// handler. Otherwise the strategy must have a current task, since ListenTo and RenderTaskView use
// it without a null check.
void MaintaskBar::Init() {
    const bool allDone = DialogUtils::HasCompleteAllMainTask();
    Transform().SetLocalScale(allDone ? 0.0F : 1.0F);
    SetBusinessListTop(allDone ? businessContainerRootTopMin : businessContainerRootTopMax);
    if (allDone) return;

    ListenTo(MainGoals().MainGoalItem());
    RenderTaskView();
    _claimButton->Bind(*this, [this] { ClaimMainTask(); });
}

// StopPulse also puts the scale back to 1, so a bar recycled in the middle of a beat does not keep
// its swollen size.
void MaintaskBar::OnRecycle() {
    ForgetTask();
    StopPulse();
    _claimAnimation.Kill();
}

// Assigning the two subscriptions replaces those of an earlier task. Both callbacks capture this
// bar, which is why OnRecycle has to drop them.
void MaintaskBar::ListenTo(std::shared_ptr<GoalSubItem> task) {
    _curTask = std::move(task);
    _stateChanged = _curTask->OnGoalStateChanged.Subscribe(
        [this](GoalSubItem&, GoalSubItemState state) { OnGoalStateUpdate(state); });
    _allFinished = _curTask->OnAllGoalsFinished.Subscribe([this](GoalSubItem&) { ForgetTask(); });
}

// Runs on recycling and also from the event that ends the last goal. Afterwards _curTask is null,
// so ClaimMainTask tests it before use.
void MaintaskBar::ForgetTask() {
    _stateChanged = {};
    _allFinished = {};
    _curTask.reset();
}

// Reaching the goal is tracked even during a claim animation; only the drawing is held back.
void MaintaskBar::OnGoalStateUpdate(GoalSubItemState state) {
    if (state == GoalSubItemState::ReachedMaxProgress) {
        KorbEventTrackHelper::Get("finish_main_task").MainTask(*_curTask).Send();
    }
    if (!_inAnimation) RenderTaskView();
}

// Redraws everything from _curTask, which must not be null. It keeps no record of what was drawn
// before, so it can be called again at any time.
void MaintaskBar::RenderTaskView() {
    _iconTask->SetSprite(ViewSettings().GetTaskViewSetting().GetTaskGoalIcon(*_curTask));
    _taskDesc->SetText(TaskViewSetting::GetTaskGoalDesc(*_curTask));

    const RewardItem reward = _curTask->RewardInfo();
    // A reward with no format leaves the previous reward text standing.
    if (const std::string_view format = RewardFormat(reward); !format.empty()) {
        _taskRewardDesc->SetText(FormatText(format, RewardViewSetting::GetRewardAmountStr(reward)));
    }

    const bool canClaim = _curTask->CanClaimGoal();
    _claimRoot->SetActive(canClaim);
    _progressRoot->SetActive(!canClaim);
    _taskRewardTitle->SetText(canClaim ? "Claim" : "Rewards:");
    Engine::RectTransform& rewardLines = _rewardRoot->Transform();
    rewardLines.SetLocalPosition({rewardLines.LocalPosition().x, canClaim ? ClaimableRewardY : InProgressRewardY});
    RenderProgress(canClaim);

    // Stopping first means that two pulse sequences never run at once and that a new one starts
    // from scale 1.
    StopPulse();
    if (canClaim) StartPulse();
}

// Only the text is rounded: 7.6 of 10 reads 8/10 while the bar stands at 0.76. A claimable task
// fills the bar whatever the ratio, and its count loses the red colour.
void MaintaskBar::RenderProgress(bool canClaim) {
    const double progress = _curTask->CurrentProgress();
    const double target = _curTask->MaxProgress();
    const std::string_view format = canClaim ? "{0:G0}/{1:G0}" : "<color=#CA3131>{0:G0}</color>/{1:G0}";
    _taskProgress->SetText(FormatText(format, std::nearbyint(progress), target));
    _taskProgressBar->SetProgress(canClaim ? 1 : static_cast<float>(progress / target), !_inAnimation);
}

// Builds a loop that goes from 1 to 1.08 and back twice, then rests. It has no end of its own, so
// it runs until StopPulse kills it.
void MaintaskBar::StartPulse() {
    const auto halfBeat = [this](float from, float to) {
        return Tweens::Value(*this, from, to, HalfBeatSeconds, [this](float scale) { SetPulseScale(scale); })
            .SetEase(Engine::Ease::QuadIn);
    };
    _pulse = Tweens::Sequence(*this);
    for (int beat = 0; beat < PulseBeats; ++beat) {
        _pulse.Append(halfBeat(1, PulseScale)).Append(halfBeat(PulseScale, 1));
    }
    _pulse.AppendInterval(PulseRestSeconds).SetLoops(Engine::Tween::Forever);
}

// The kill may come in the middle of a beat, so the scale is set back by hand.
void MaintaskBar::StopPulse() {
    _pulse.Kill();
    SetPulseScale(1);
}

void MaintaskBar::SetPulseScale(float scale) {
    _claimButton->Transform().SetLocalScale(scale);
    _rewardRoot->Transform().SetLocalScale(scale);
}

// The guard turns away a tap during an animation, after the last task, or before the goal is
// reached.
void MaintaskBar::ClaimMainTask() {
    if (_inAnimation || !_curTask || !_curTask->CanClaimGoal()) return;

    // The claim loads the next task into `_curTask`, or forgets it after the last.
    const int goalId = _curTask->GetGoalItemConfig().GoalID;
    // Set before the claim, so that state changes raised while the next task loads are not drawn
    // on a bar that is still in view.
    _inAnimation = true;
    const std::optional<RewardItem> reward = MainGoals().ClaimGoal();
    if (!reward) {
        // No animation will run to clear the flag, so it is cleared here; otherwise the bar would
        // take no more claims.
        _inAnimation = false;
        return;
    }

    // Asked after the claim, so the answer takes in the task just claimed.
    if (DialogUtils::HasCompleteAllMainTask()) {
        AnimateAllTaskComplete();
    } else {
        AnimateTaskRecycle();
    }
    AudioService::Instance().PlayOneShot(ViewSettings().GetAudioSetting().AchieveClip);
    // The loot starts from the claim button, and the single reward is passed as a range of one.
    RewardViewSetting::PlayRewardLootAnimation(_claimButton->Transform().WorldPosition(),
                                               UIManager::GetDialogCanvasLayerID(DialogType::Container_Dialog),
                                               {&*reward, 1});
    TrackClaim(goalId, *reward);
}

// Fades the bar out, redraws it with the new task while it is invisible, and drops it into place
// from above. Alpha rises at twice the speed of the drop: a share of 0.25 gives y -182.25 and
// alpha 0.5, and from a share of 0.5 on the bar is opaque.
void MaintaskBar::AnimateTaskRecycle() {
    auto& group = GetObject().GetOrAddComponent<Engine::CanvasGroup>();
    const auto drop = [this, &group](float share) {
        Transform().SetAnchoredPosition({Transform().AnchoredPosition().x, std::lerp(DropFromY, RestingY, share)});
        group.SetAlpha(std::min(1.0F, 2 * share));
    };
    _claimAnimation = Tweens::Sequence(*this)
                          .Append(Tweens::Fade(group, 0, FadeOutSeconds))
                          .AppendCallback([this] { RenderTaskView(); })
                          .Append(Tweens::Value(*this, 0, 1, DropSeconds, drop))
                          .OnComplete([this] {
                              // Cleared before the last redraw, because RenderProgress passes the
                              // flag on to the progress bar.
                              _inAnimation = false;
                              // The task may have moved on during the drop.
                              RenderTaskView();
                          });
}

// Fades the bar out, scales it to nothing, and then moves the business list and the milestone
// banners up together. The pulse is stopped here because no RenderTaskView follows to do it.
void MaintaskBar::AnimateAllTaskComplete() {
    StopPulse();
    // Looked for among the hidden too: a full-screen dialog may open before the move is over.
    const Engine::Handle<BreakpointUnlockView> milestones =
        Engine::World::Current().FindComponent<BreakpointUnlockView>(Engine::Search::IncludeInactive);
    // Both moves use the same share, so they stay in step: at 0.5 the list top is at 263.5,
    // halfway from 335 to 192. The handle is tested at each step, as there may be no milestone
    // view.
    const auto moveUp = [milestones](float share) {
        SetBusinessListTop(std::lerp(businessContainerRootTopMax, businessContainerRootTopMin, share));
        if (milestones) milestones->AnimateAdjustTopPadding(share);
    };
    _claimAnimation = Tweens::Sequence(*this)
                          .Append(Tweens::Fade(GetObject().GetOrAddComponent<Engine::CanvasGroup>(), 0, FadeOutSeconds))
                          .AppendCallback([this] { Transform().SetLocalScale(0.0F); })
                          .AppendInterval(MoveUpDelay - FadeOutSeconds)
                          .Append(Tweens::Value(*this, 0, 1, MoveUpSeconds, moveUp))
                          .OnComplete([this] { _inAnimation = false; });
}

}  // namespace Velmora

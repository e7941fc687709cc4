/*
 * Draws a goal and polls it each frame, so no one has to tell the row of progress or of a claim.
 * Setup stores the goal and draws it at once; after that HandleUpdate compares the goal with the
 * last shown state and progress, and redraws only what differs. Taps go to the owner's callback,
 * and the result of a claim shows up at the next poll.
 */
#include "dialogs/tasks/TaskDescElement.h"

#include "backend/tracking/TrackService.h"
#include "economy/goals/GoalSubItem.h"
#include "economy/goals/GoalTypeName.h"
#include "engine/canvas/Image.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/numbers/NumberText.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/indicators/ProgressBar.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/rewards/RewardViewSetting.h"
#include "ui/settings/tasks/TaskViewSetting.h"

namespace Velmora {
namespace {

const Engine::Registered<TaskDescElement> registered;

constexpr float ClaimableTextY = 8.2F;

}  // namespace

void TaskDescElement::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("descTMP", _descTMP);
    fields.Required("progressTMP", _progressTMP);
    fields.Required("buttonTMP", _buttonTMP);
    fields.Required("claimButton", _claimButton);
    fields.Required("buttonBackground", _buttonBackground);
    fields.Required("taskIcon", _taskIcon);
    fields.Required("taskProgress", _taskProgress);
    fields.Required("endSignal", _endSignal);
}

void TaskDescElement::Setup(std::shared_ptr<GoalSubItem> task, std::function<void(GoalSubItem&)> onClaim) {
    _task = std::move(task);
    // Logged only if the goal is already claimable when the row is set up; reaching that state
    // later, in HandleUpdate, logs nothing.
    if (_task->CanClaimGoal()) {
        TrackService::Instance().LogEvent("complete_dailytask", TrackHelper::CommonEventKey,
                                          NameOf(_task->GetGoalType()));
    }

    _descTMP->SetText(TaskViewSetting::GetTaskGoalDesc(*_task));
    _taskIcon->SetSprite(ViewSettings().GetTaskViewSetting().GetTaskGoalIcon(*_task));
    HandleUpdate();
    _claimButton->Bind(*this, [this, onClaim = std::move(onClaim)] { onClaim(*_task); });
}

void TaskDescElement::OnFrame() {
    // Frames may come before Setup has given the row a goal.
    if (_task) HandleUpdate();
}

TaskDescElement::State TaskDescElement::CurrentState() const {
    if (_task->CanClaimGoal()) return State::ReadyClaim;
    return _task->HasClaimed() ? State::End : State::InProgress;
}

void TaskDescElement::HandleUpdate() {
    const State state = CurrentState();
    // An empty optional is unequal to any value, so the first call draws both parts.
    if (state != _shownState) RenderStaticView(state);

    // Once the goal is ready or claimed the bar stays full, whatever the goal then reports as its
    // current progress.
    const double progress = state == State::InProgress ? _task->CurrentProgress() : _task->MaxProgress();
    if (progress != _shownProgress) RenderTaskProgress(progress);
}

void TaskDescElement::RenderStaticView(State state) {
    _shownState = state;
    _endSignal->SetActive(state == State::End);
    _claimButton->SetActive(state != State::End);
    // The button is hidden at the end, so its reward text and background need no update.
    if (state != State::End) ShowRewardButton(state == State::ReadyClaim);
}

void TaskDescElement::ShowRewardButton(bool canClaim) {
    const RewardItem reward = _task->RewardInfo();
    _buttonTMP->SetText(FormatText(canClaim ? "{0}  x{1}" : "<voffset=0.1em>{0}</voffset> x{1}",
                                   RewardViewSetting::GetRewardArrangeIcon(reward),
                                   RewardViewSetting::GetRewardAmountStr(reward)));
    // The text moves up to 8.2 for a claimable reward and back to 0 otherwise, so both cases must
    // set it.
    _buttonTMP->Transform().SetLocalPosition({0, canClaim ? ClaimableTextY : 0});

    const auto look = canClaim ? GoalSubItemState::ReachedMaxProgress : GoalSubItemState::InProgress;
    _buttonBackground->SetSprite(ViewSettings().GetTaskViewSetting().GetSpriteByTaskState(look));
}

void TaskDescElement::RenderTaskProgress(double progress) {
    // Read before the next line fills it: the first value appears at once, and later ones animate
    // from the one before.
    const bool needAnimation = _shownProgress.has_value();
    _shownProgress = progress;
    // A progress of 3 out of 12 fills 0.25 of the bar and reads "3/12".
    _taskProgress->SetProgress(static_cast<float>(progress / _task->MaxProgress()), needAnimation);
    _progressTMP->SetText(FormatText("{0:F0}/{1:F0}", progress, _task->MaxProgress()));
}

}  // namespace Velmora

/*
 * Joins a goal's table row with its saved record and works out how far the player has come. Attach
 * reads the target from the row; progress is the higher of the stored number and what the game
 * shows now. Callers add progress and then call UpdateState, which turns it into a state and
 * raises the event. Claim and Finish close a goal, and ActiveNextGoal reuses the item and its
 * record for the next row.
 */
#include "economy/goals/GoalSubItem.h"

#include <stdexcept>

#include <fmt/format.h>

#include "economy/BusinessService.h"
#include "economy/Progress.h"
#include "economy/business/Business.h"
#include "economy/rewards/RewardUtils.h"
#include "foundation/numbers/NumberParsing.h"

namespace Velmora {
namespace {

/// One of the numbers in a row's parameter, which `#` separates.
int ParameterOf(const GoalItemConfig& config, std::size_t index) {
    // For "3#25", index 0 gives 3 and index 1 gives 25. A missing piece or one that is not a
    // number throws.
    const auto pieces = Split(config.Parameter, '#');
    const auto number = index < pieces.size() ? ParseInt(pieces[index]) : std::nullopt;
    if (!number) {
        throw std::invalid_argument(
            fmt::format("Goal {} has the bad parameter \"{}\"", config.GoalID, config.Parameter));
    }
    return *number;
}

}  // namespace

GoalSubItem::GoalSubItem(const GoalItemConfig& config, std::shared_ptr<GoalItemData> data)
    : _goalItemData(std::move(data)) {
    Attach(config);
}

void GoalSubItem::Attach(const GoalItemConfig& config) {
    // Only a pointer is kept, so the row must outlive this item or the next Attach. The two
    // defaults below clear what an earlier row of a chain had set.
    _goalItemConfig = &config;
    _theBusinessId = 0;
    _maxProgress = 1;
    switch (config.GoalType) {
        case GoalType::UnlockBusiness:
        case GoalType::AutoCollectBusiness:
            _theBusinessId = ParameterOf(config, 0);
            break;
        case GoalType::ExpandBusinessNToLevelM:
            _theBusinessId = ParameterOf(config, 0);
            _maxProgress = ParameterOf(config, 1);
            break;
        case GoalType::ClaimInCurrentPeriod:
            // Keeps the target of 1 and leaves the parameter unread.
            break;
        default:
            _maxProgress = ParameterOf(config, 0);
    }
}

RewardItem GoalSubItem::RewardInfo() const {
    return RewardUtils::GenerateRewardItem(_goalItemConfig->GoalReward);
}

double GoalSubItem::CurrentProgress() const {
    auto& best = _goalItemData->ProgressForSpecialtyGoal;
    const double observed = ObservedProgress();
    // Writes to the saved record although the method is const. With 40 stored and 5 customers
    // after a reset, the result stays 40; a counted goal observes 0, so its counter stands.
    if (observed > best()) best = observed;
    return best();
}

double GoalSubItem::ObservedProgress() const {
    const auto business = BusinessService::Instance().FindBusinessById(_theBusinessId);
    switch (GetGoalType()) {
        case GoalType::UnlockBusiness:
            return business && business->IsBuilt() ? 1 : 0;
        case GoalType::AutoCollectBusiness:
            return business && business->HasAutoCollect() ? 1 : 0;
        case GoalType::ExpandBusinessNToLevelM:
            return business ? business->HistoryHighestCustomerCount() : 0;
        case GoalType::ExpandAllBusinessesToLevelM:
            return Progress().NumOfAllBusinessesCustomerCount();
        default:
            return 0;
    }
}

bool GoalSubItem::CanClaimGoal() const {
    return !HasClaimed() && CurrentProgress() >= _maxProgress;
}

void GoalSubItem::AddProgress(double amount) {
    _goalItemData->ProgressForSpecialtyGoal += amount;
}

void GoalSubItem::UpdateState() {
    // With a target of 10, going from 9 to 10 gives ReachedMaxProgress and the next update
    // InExtraProgress. A claimed goal falls back to InProgress. The state is not in the record, so
    // a full goal reports ReachedMaxProgress again after a load.
    if (!CanClaimGoal()) {
        _goalSubItemState = GoalSubItemState::InProgress;
    } else if (_goalSubItemState == GoalSubItemState::InProgress) {
        _goalSubItemState = GoalSubItemState::ReachedMaxProgress;
    } else {
        _goalSubItemState = GoalSubItemState::InExtraProgress;
    }
    OnGoalStateChanged.Raise(*this, _goalSubItemState);
}

void GoalSubItem::Claim() {
    _goalItemData->HasClaimed = true;
}

void GoalSubItem::Finish(bool hasMore) {
    // Set before either event, so that listeners to both see the final flag.
    if (!hasMore) _isAllGoalOfTheItemFinished = true;
    OnSubGoalFinished.Raise(*this);
    if (!hasMore) OnAllGoalsFinished.Raise(*this);
}

void GoalSubItem::Reset() {
    _goalItemData->ProgressForSpecialtyGoal = 0;
    _goalItemData->HasClaimed = false;
    _goalSubItemState = GoalSubItemState::InProgress;
}

void GoalSubItem::ActiveNextGoal(const GoalItemConfig& config) {
    // Clears the old progress and claim first, or they would count towards the new target.
    Reset();
    Attach(config);
    _goalItemData->GoalID = config.GoalID;
    // Comes last because an observed goal may be met already: a business that once had 30
    // customers fulfils a target of 25 at once.
    UpdateState();
}

}  // namespace Velmora

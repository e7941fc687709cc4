/*
 * Runs a boost up to an end time kept in the saved progress. A claim, or a refresh that finds the
 * end still ahead, goes to `RunUntil`, which sets the timer and enables the boost. The timer, or a
 * refresh that finds the end passed, goes to `OnBonusEnd`, which clears the saved end and disables
 * it.
 */
#include "economy/bonuses/BaseTimedBonus.h"

#include "economy/GameTime.h"
#include "economy/Progress.h"
#include "economy/business/BonusTable.h"
#include "economy/goals/GoalService.h"

namespace Velmora {

double BaseTimedBonus::CurrentProfit() const {
    if (_enable) return GetMaxProfit();
    return IsAddendProfit() ? 0 : 1;
}

DateTime BaseTimedBonus::BonusEndTime() const {
    return Progress().GetTimedBonusEndTimeByType(GetTimedBonusType());
}

TimeSpan BaseTimedBonus::RemainTimeSpan() const {
    return _timerTask ? _timerTask->RemainingTime() : TimeSpan::min();
}

void BaseTimedBonus::RefreshStatus() {
    if (BonusEndTime() > GameTime::Now()) return RunUntil(BonusEndTime());
    Reset();
    OnBonusEnd();
}

void BaseTimedBonus::AddBonusIntervalTime(TimeSpan addTimeSpan) {
    // The end can lie in the past when a video's reward comes before the clock's first frame after the video.
    const TimeSpan left = std::max(BonusEndTime() - GameTime::Now(), TimeSpan::zero());
    // The cap applies to the whole time left, not to the claim: 11 hours left plus a 2-hour claim
    // under a 12-hour cap ends 12 hours from now.
    const DateTime end = GameTime::Now() + std::min(left + addTimeSpan, MaxProfitTime());
    Progress().SetTimedBonusEndTimeByType(GetTimedBonusType(), end);
    RunUntil(end);
    ReportToGoals();
}

void BaseTimedBonus::RunUntil(DateTime end) {
    GameTime::ScheduleAt(_timerTask, end, [this] { OnBonusEnd(); });
    SetEnable(true);
}

void BaseTimedBonus::OnBonusEnd() {
    Progress().SetTimedBonusEndTimeByType(GetTimedBonusType(), MinDateTime);
    SetEnable(false);
}

void BaseTimedBonus::SetEnable(bool enable) {
    if (_enable == enable) return;
    _enable = enable;
    // Comes before the event, so that a listener that asks for a cycle length gets one worked out
    // with the new state.
    BonusTable::NoteChange();
    OnStateUpdate.Raise(*this, enable);
}

void BaseTimedBonus::ReportToGoals() const {
    GoalService& goals = GoalService::Instance();
    switch (GetTimedBonusType()) {
        case TimedBonusType::DoubleCash:
            return goals.OnObtainDoubleCash();
        case TimedBonusType::SpeedUp:
            return goals.OnObtainSpeedUp();
        case TimedBonusType::RocketCash:
            return goals.OnObtainRocketCash();
        case TimedBonusType::Discount:
            return goals.OnObtainDiscount();
    }
}

}  // namespace Velmora

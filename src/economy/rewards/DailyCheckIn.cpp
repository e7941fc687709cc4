/*
 * Runs the seven-day check-in calendar from two saved values, the start of the week and the days
 * claimed. Refresh derives the working state in _checkInInfo from them, at construction and again
 * at midnight, and the claim methods decide by that state. A claim pays first and then updates
 * both the save and the working state, so that a second try gives nothing. A finished week is
 * replaced when the player next checks in, not when it runs out.
 */
#include "economy/rewards/DailyCheckIn.h"

#include "economy/GameTime.h"
#include "economy/Progress.h"
#include "economy/rewards/RewardUtils.h"
#include "foundation/tables/DataManager.h"

namespace Velmora {
namespace {

RewardItem RewardOfDay(std::size_t day) {
    // Days count from 1 and rows from 0; a day outside the table makes at() throw.
    return RewardUtils::GenerateRewardItem(DataManager::Instance().LoginAward().at(day - 1));
}

void BeginPeriod() {
    Player().CheckInData.CheckInDays.Edit().clear();
    Player().CheckInData.FirstCheckInTime = GameTime::Now();
}

}  // namespace

DailyCheckIn::DailyCheckIn() {
    Refresh();
}

void DailyCheckIn::Refresh() {
    RefreshCheckInInfo();
    // Each run books the next one, which keeps the calendar moving while the game stays open.
    GameTime::ScheduleAt(_dailyRefreshTask, GameTime::MidnightAfter(GameTime::Now()), [this] { Refresh(); });
    OnCheckInInfoRefreshed.Raise(*this);
}

void DailyCheckIn::RefreshCheckInInfo() {
    CheckInData& saved = Player().CheckInData;
    // MinDateTime marks a calendar that has not been started.
    if (saved.FirstCheckInTime() == MinDateTime) BeginPeriod();

    CheckInInfo info{.PeriodDay = PeriodDay};
    // A clock that was set back can put the start of the week after today.
    const int daysPassed = std::max(0, GameTime::DaysSince(saved.FirstCheckInTime()));
    // Six days after the start is still day 7; from the seventh day on the week is over.
    if (daysPassed >= PeriodDay) {
        // Until the next week begins, the save remembers whether the last one's final reward was paid.
        std::erase_if(saved.CheckInDays.Edit(), [](int day) { return day != PeriodDay; });
        // TodayInPeriod keeps its default of 1 and CheckInDays stays empty, so the player is
        // offered day 1 of the new week however long ago the old one ended.
        info.IsNewPeriod = true;
        info.CanReplenishmentLastPeriod = saved.CheckInDays().empty();
    } else {
        info.TodayInPeriod = daysPassed + 1;
        info.CheckInDays = saved.CheckInDays();
    }
    info.CanCheckInToday = !Contains(info.CheckInDays, info.TodayInPeriod);
    _checkInInfo = std::move(info);
}

std::optional<RewardItem> DailyCheckIn::TodayRewardInfo() const {
    if (!_checkInInfo.CanCheckInToday) return std::nullopt;
    return RewardOfDay(_checkInInfo.TodayInPeriod);
}

std::optional<RewardItem> DailyCheckIn::ReplenishmentRewardInfo() const {
    if (!_checkInInfo.CanReplenishmentLastPeriod) return std::nullopt;
    // The table's last row holds the final day's reward.
    return RewardOfDay(DataManager::Instance().LoginAward().size());
}

std::optional<RewardItem> DailyCheckIn::CheckIn() {
    const std::optional<RewardItem> reward = TodayRewardInfo();
    if (!reward) return std::nullopt;

    RewardUtils::ClaimReward(*reward, "unknown");
    // This clears the saved days, so it has to come before today is marked.
    if (_checkInInfo.IsNewPeriod) BeginPeriod();
    MarkClaimed(_checkInInfo.TodayInPeriod);
    _checkInInfo.CanCheckInToday = false;
    return reward;
}

std::optional<RewardItem> DailyCheckIn::ReplenishmentDayInPeriod(int replenishmentDay) {
    // On day 4, days 1 to 3 qualify. While a new week waits to begin, today is day 1 and no day
    // does.
    const bool isEarlierDay = replenishmentDay >= 1 && replenishmentDay < _checkInInfo.TodayInPeriod;
    if (!isEarlierDay || Contains(_checkInInfo.CheckInDays, replenishmentDay)) return std::nullopt;

    const RewardItem reward = RewardOfDay(replenishmentDay);
    RewardUtils::ClaimReward(reward, "unknown");
    MarkClaimed(replenishmentDay);
    return reward;
}

std::optional<RewardItem> DailyCheckIn::ReplenishmentLastPeriod() {
    const std::optional<RewardItem> reward = ReplenishmentRewardInfo();
    if (!reward) return std::nullopt;

    RewardUtils::ClaimReward(*reward, "unknown");
    _checkInInfo.CanReplenishmentLastPeriod = false;
    // Once today is claimed, the saved days are those of the new week.
    if (_checkInInfo.CanCheckInToday) Player().CheckInData.CheckInDays.Edit().push_back(PeriodDay);
    return reward;
}

void DailyCheckIn::SkipCheckIn() {
    // The save is not touched, so a later Refresh offers the reward again if the new week has not
    // begun by then.
    _checkInInfo.CanReplenishmentLastPeriod = false;
}

// The save carries the day over to later refreshes, while the working list stops a repeated claim
// before the next one.
void DailyCheckIn::MarkClaimed(int day) {
    Player().CheckInData.CheckInDays.Edit().push_back(day);
    _checkInInfo.CheckInDays.push_back(day);
}

}  // namespace Velmora

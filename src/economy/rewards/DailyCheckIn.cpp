#include "economy/rewards/DailyCheckIn.h"

#include "economy/GameTime.h"
#include "economy/Progress.h"
#include "economy/rewards/RewardUtils.h"
#include "foundation/tables/DataManager.h"

namespace Velmora {
namespace {

RewardItem RewardOfDay(std::size_t day) {
    return RewardUtils::GenerateRewardItem(DataManager::Instance().LoginAward().at(day - 1));
}

}  // namespace

DailyCheckIn::DailyCheckIn() {
    Refresh();
}

void DailyCheckIn::Refresh() {
    RefreshCheckInInfo();
    GameTime::ScheduleAt(_dailyRefreshTask, GameTime::MidnightAfter(GameTime::Now()), [this] { Refresh(); });
    OnCheckInInfoRefreshed.Raise(*this);
}

void DailyCheckIn::RefreshCheckInInfo() {
    CheckInData& saved = Player().CheckInData;
    if (saved.FirstCheckInTime() == MinDateTime) {
        saved.CheckInDays.Edit().clear();
        saved.FirstCheckInTime = GameTime::Now();
    }

    CheckInInfo info{.PeriodDay = PeriodDay};
    // A clock that was set back can put the start of the week after today.
    const int daysPassed = std::max(0, GameTime::DaysSince(saved.FirstCheckInTime()));
    if (daysPassed >= PeriodDay) {
        info.IsNewPeriod = true;
        info.CanReplenishmentLastPeriod = !Contains(saved.CheckInDays(), PeriodDay);
        saved.CheckInDays.Edit().clear();
    } else {
        info.TodayInPeriod = daysPassed + 1;
    }
    info.CheckInDays = saved.CheckInDays();
    info.CanCheckInToday = !Contains(info.CheckInDays, info.TodayInPeriod);
    _checkInInfo = std::move(info);
}

std::optional<RewardItem> DailyCheckIn::TodayRewardInfo() const {
    if (!_checkInInfo.CanCheckInToday) return std::nullopt;
    return RewardOfDay(_checkInInfo.TodayInPeriod);
}

std::optional<RewardItem> DailyCheckIn::ReplenishmentRewardInfo() const {
    if (!_checkInInfo.CanReplenishmentLastPeriod) return std::nullopt;
    return RewardOfDay(DataManager::Instance().LoginAward().size());
}

std::optional<RewardItem> DailyCheckIn::CheckIn() {
    const std::optional<RewardItem> reward = TodayRewardInfo();
    if (!reward) return std::nullopt;

    RewardUtils::ClaimReward(*reward, "unknown");
    MarkClaimed(_checkInInfo.TodayInPeriod);
    _checkInInfo.CanCheckInToday = false;
    if (_checkInInfo.IsNewPeriod) Player().CheckInData.FirstCheckInTime = GameTime::Now();
    return reward;
}

std::optional<RewardItem> DailyCheckIn::ReplenishmentDayInPeriod(int replenishmentDay) {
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
    return reward;
}

void DailyCheckIn::SkipCheckIn() {
    _checkInInfo.CanReplenishmentLastPeriod = false;
}

void DailyCheckIn::MarkClaimed(int day) {
    Player().CheckInData.CheckInDays.Edit().push_back(day);
    _checkInInfo.CheckInDays.push_back(day);
}

}  // namespace Velmora

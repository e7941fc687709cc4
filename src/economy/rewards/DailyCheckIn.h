#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/records/RewardItem.h"
#include "foundation/time/TimerTask.h"

namespace Velmora {

/// Where the player stands in the check-in week.
struct CheckInInfo {
    /// The days, 1 to 7, that are claimed.
    std::vector<int> CheckInDays;
    int PeriodDay = 0;
    int TodayInPeriod = 1;
    bool CanCheckInToday = false;
    /// The last week ended without its final day, whose reward can still be had.
    bool CanReplenishmentLastPeriod = false;
    /// The last week is over, and the next begins when the player checks in.
    bool IsNewPeriod = false;
};

/// A calendar that pays one reward a local day for a week. Each claim gives nothing when it is not on offer.
class DailyCheckIn {
public:
    static constexpr int PeriodDay = 7;

    DailyCheckIn();

    Engine::Event<DailyCheckIn&> OnCheckInInfoRefreshed;

    const CheckInInfo& GetCheckInInfo() const { return _checkInInfo; }
    std::optional<RewardItem> TodayRewardInfo() const;
    std::optional<RewardItem> ReplenishmentRewardInfo() const;

    std::optional<RewardItem> CheckIn();
    /// Claims an earlier day of this week that was missed.
    std::optional<RewardItem> ReplenishmentDayInPeriod(int replenishmentDay);
    std::optional<RewardItem> ReplenishmentLastPeriod();
    /// Declines the last week's final reward.
    void SkipCheckIn();

    /// Works out today's state and waits for the next midnight.
    void Refresh();

private:
    void RefreshCheckInInfo();
    void MarkClaimed(int day);

    CheckInInfo _checkInInfo;
    TimerHandle _dailyRefreshTask;
};

}  // namespace Velmora

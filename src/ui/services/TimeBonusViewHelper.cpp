#include "ui/services/TimeBonusViewHelper.h"

#include "economy/BusinessService.h"
#include "economy/bonuses/BaseTimedBonus.h"
#include "ui/services/DialogUtils.h"

namespace Velmora::TimeBonusViewHelper {
namespace {

/// Answers the seconds that are left afterwards.
double Extend(TimedBonusType type, const std::function<void()>& onSuccess) {
    BaseTimedBonus& bonus = *BusinessService::Instance().GetTimedBonusByType(type);
    bonus.AddBonusIntervalTime(bonus.PerProfitTime());
    if (onSuccess) onSuccess();
    return TimeUtils::TotalSeconds(bonus.RemainTimeSpan());
}

}  // namespace

void AddDoubleCash(std::function<void()> onSuccess) {
    DialogUtils::ShowAdsOrLoading("DoubleCash", [onSuccess = std::move(onSuccess)] {
        Extend(TimedBonusType::DoubleCash, onSuccess);
        // WIRE: behaviour event "get_reward_doublecash" with DoubleCashRemainTimeUpdate = Extend's answer.
    });
}

void AddSpeedUp(std::function<void()> onSuccess) {
    DialogUtils::ShowAdsOrLoading("SpeedUp", [onSuccess = std::move(onSuccess)] {
        Extend(TimedBonusType::SpeedUp, onSuccess);
        // WIRE: behaviour event "get_reward_doublespeed" with DoubleSpeedRemainTimeUpdate = Extend's answer.
    });
}

}  // namespace Velmora::TimeBonusViewHelper

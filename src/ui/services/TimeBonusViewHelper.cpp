/*
 * Links a rewarded video to a timed bonus. Each public function requests a video for its own ad
 * place; once the reward is earned, `Extend` lengthens the bonus, tells the caller and reports the
 * time left, which is then tracked. Nothing changes if the reward is not earned.
 */
#include "ui/services/TimeBonusViewHelper.h"

#include "ads/AdPlace.h"
#include "backend/tracking/KorbEventTrackHelper.h"
#include "economy/BusinessService.h"
#include "economy/bonuses/BaseTimedBonus.h"
#include "foundation/numbers/Rounding.h"
#include "ui/services/DialogUtils.h"

namespace Velmora::TimeBonusViewHelper {
namespace {

/// Answers the seconds that are left afterwards.
int Extend(TimedBonusType type, const std::function<void()>& onSuccess) {
    // The bonus is looked up when the reward arrives, not when the video is requested. One must
    // exist for the type, as the result is dereferenced at once.
    BaseTimedBonus& bonus = *BusinessService::Instance().GetTimedBonusByType(type);
    bonus.AddBonusIntervalTime(bonus.PerProfitTime());
    // The callback runs after the extension, so a view that refreshes here shows the longer time.
    // The seconds are read last and lose their fraction.
    if (onSuccess) onSuccess();
    return TruncateToInt(TimeUtils::TotalSeconds(bonus.RemainTimeSpan()));
}

}  // namespace

void AddDoubleCash(std::function<void()> onSuccess) {
    DialogUtils::ShowAdsOrLoading(AdPlace::DoubleCash, [onSuccess = std::move(onSuccess)] {
        // The callback is owned by this closure, so it stays valid after `AddDoubleCash` has
        // returned.
        const int secondsLeft = Extend(TimedBonusType::DoubleCash, onSuccess);
        KorbEventTrackHelper::Get("get_reward_doublecash").DoubleCashRemainTimeUpdate(secondsLeft).Send();
    });
}

void AddSpeedUp(std::function<void()> onSuccess) {
    DialogUtils::ShowAdsOrLoading(AdPlace::SpeedUp, [onSuccess = std::move(onSuccess)] {
        const int secondsLeft = Extend(TimedBonusType::SpeedUp, onSuccess);
        KorbEventTrackHelper::Get("get_reward_doublespeed").DoubleSpeedRemainTimeUpdate(secondsLeft).Send();
    });
}

}  // namespace Velmora::TimeBonusViewHelper

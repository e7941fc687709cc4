/*
 * Uses up the player's stock of boosts, paying hours of income for each. A preview stores its
 * amount and the next claim pays exactly that, even if income has changed since.
 */
#include "economy/rewards/CashExpress.h"

#include "economy/BusinessService.h"
#include "economy/rewards/RewardUtils.h"
#include "foundation/records/UserData.h"
#include "foundation/time/TimerService.h"

namespace Velmora {

int CashExpress::CashExpressTimes() const {
    return Player().CashExpressTimes();
}

bool CashExpress::CanGotReward() const {
    return BusinessService::Instance().HasAutoCollectBusiness();
}

RewardItem CashExpress::PreviewBonus() {
    _previewedBonusInfo = RewardUtils::IncomeReward(RewardCashTimeInHours * TimerService::HourToSecond);
    return *_previewedBonusInfo;
}

std::optional<RewardItem> CashExpress::ClaimBonus() {
    if (!Player().HasEnoughCashExpressTimes(1)) return std::nullopt;

    // A claim without a preview is priced now.
    const RewardItem reward = _previewedBonusInfo ? *_previewedBonusInfo : PreviewBonus();
    RewardUtils::ClaimReward(reward, "unknown");
    Player().SpendCashExpressTimes(1);
    // Dropped so that the next use is priced anew.
    _previewedBonusInfo.reset();
    return reward;
}

}  // namespace Velmora

/*
 * Fills in the event fields that take more than a plain assignment: amounts are split, rewards and
 * themes become text, and current state is read from the game. The setters write the inherited
 * model fields and return the event, so a chain of them gathers the data until Send hands it to
 * TrackService. A BigNumber goes out as a pair of fields, quantity and unit, which SetAmount
 * writes together.
 */
#include "backend/tracking/KorbBehaviorEventModelExtension.h"

#include "backend/config/VoskBonusConfig.h"
#include "backend/tracking/TrackService.h"
#include "economy/BusinessService.h"
#include "economy/business/Business.h"
#include "economy/goals/GoalSubItem.h"
#include "economy/prestige/Angel.h"
#include "engine/core/Guarded.h"
#include "foundation/records/UserData.h"
#include "foundation/startup/GameManager.h"
#include "platform/Log.h"

namespace Trellow::Service::Tracker {
namespace {

using Self = KorbBehaviorEventModelExtension;
using Velmora::BigNumber;
using Velmora::BusinessService;
using Velmora::RewardItem;

std::string_view ThemeName(Velmora::EventTheme theme) {
    using enum Velmora::EventTheme;
    switch (theme) {
        case MainMap:
            return "MainMap";
        case Donut:
            return "Donut";
        case Jail:
            return "Jail";
        case Pet:
            return "Pet";
    }
    // Reached by a value outside the cases above, which is then reported as empty text.
    return {};
}

std::string_view RewardTypeName(const RewardItem& reward) {
    if (reward.IsCashExpressReward()) return "cashexpress";
    if (reward.IsCashReward()) return "cash";
    // The reported names differ from the game's: coins go out as "diamonds" and tickets as
    // "goldcoin".
    if (reward.IsCoinsReward()) return "diamonds";
    if (reward.IsTicketsReward()) return "goldcoin";
    return {};
}

}  // namespace

void Self::Send() const {
    TrackService::Instance().TrackBehaviorEvent(*this);
}

Self& Self::CurrentMapName() {
    const auto* game = Velmora::GameManager::Existing();
    // The manager may not exist yet, or may have no user data; an event built that early carries
    // an empty map name.
    if (!game || !game->HasUserData()) return Set(current_map, "");
    return Set(current_map, ThemeName(game->GetUserData().CurrentContentTheme()));
}

Self& Self::BusinessStatus() {
    // Cleared first, so that a second call on the same event replaces the list instead of
    // lengthening it.
    business_status.clear();
    for (const auto& business : BusinessService::Instance().AllBusinesses()) {
        business_status += fmt::format("{}-{}/", business->BusinessId(), business->CustomerCount());
    }
    return *this;
}

Self& Self::Manager(const Velmora::ManagerConfig& manager) {
    // For a QuickBuy manager business_id keeps whatever it held.
    if (manager.ManagerType != Velmora::ManagerType::QuickBuy) BusinessId(manager.InfluenceBusinessId);
    return Set(manager_id, manager.Id);
}

Self& Self::SetAngelStatus(const BigNumber& willClaim) {
    // The bonus in force is read from BusinessService, while willClaim comes from the caller's
    // claim info.
    const BigNumber bonus = BusinessService::Instance().GetAngel().CurrentAngelBonusProfit();
    SetAmount(current_profitboost_quantity, current_profitboost_unit, bonus);
    return SetAmount(officer_willbuy_quantity, officer_willbuy_unit, willClaim);
}

Self& Self::ClaimMultiple(const Velmora::Angel& angel) {
    BigNumber multiple = angel.AfterClaimAngelProfit();
    // Divide changes multiple in place: 30 after the claim over 10 now leaves 3.
    Engine::Guarded("ClaimMultiple", [&] { multiple.Divide(angel.CurrentAngelBonusProfit()); });
    return SetAmount(claim_multiple_quantity, claim_multiple_unit, multiple);
}

Self& Self::NewOfficer(const BigNumber& amount) {
    return SetAmount(new_officer_quantity, new_officer_unit, amount);
}

Self& Self::BusinessGildStatus(int businessId, int cost, double profit, int gildTimes) {
    goldcoin_cost = cost;
    gild_coefficient = profit;
    gild_times = gildTimes;
    return BusinessId(businessId);
}

Self& Self::MainTask(const Velmora::GoalSubItem& goalItem) {
    const RewardItem reward = goalItem.RewardInfo();
    // An empty reward is reported as 0 too.
    const bool isCount = !reward.IsEmptyReward() && !reward.IsCashReward();
    return MainTaskID(goalItem.GetGoalItemConfig().GoalID).MainTaskReward(isCount ? reward.Count() : 0);
}

Self& Self::QuestionReward(const RewardItem& reward) {
    return SetRewardAmount(question_reward_quantity, question_reward_unit, reward, "QuestionReward");
}

Self& Self::ExtraCash(const RewardItem& reward) {
    return SetRewardAmount(extra_cash_quantity, extra_cash_unit, reward, "ExtraCash");
}

Self& Self::RewardType(const RewardItem& reward) {
    return Set(reward_type, RewardTypeName(reward));
}

Self& Self::OfflineEarning(const BigNumber& amount) {
    return SetAmount(offline_earning_quantity, offline_earning_unit, amount);
}

Self& Self::ShopItem(const VoskClient::TimeSkipConsumable& offer) {
    // A skip_days of 7 gives "skip_7_day".
    return Set(skiptime_type, fmt::format("skip_{}_day", offer.skip_days));
}

Self& Self::ShopItem(const VoskClient::IncomeBoostConsumable& offer) {
    return Set(incomeboost_type, fmt::format("boost_{}x", offer.boost));
}

Self& Self::SetAmount(double& quantity, int& unit, const BigNumber& amount) {
    return Set(quantity, amount.number).Set(unit, amount.units);
}

Self& Self::SetRewardAmount(double& quantity, int& unit, const RewardItem& reward, std::string_view setter) {
    // Has to come before RewardAmount is dereferenced below. Both fields stay as they were, and
    // the chain goes on.
    if (reward.IsEmptyReward()) {
        Platform::Log::Error("{} 未支持的奖励类型", setter);
        return *this;
    }
    if (const auto* amount = std::get_if<BigNumber>(&*reward.RewardAmount)) return SetAmount(quantity, unit, *amount);
    // A plain count of 5 gives quantity 5 and unit 0.
    return Set(quantity, reward.Count()).Set(unit, 0);
}

}  // namespace Trellow::Service::Tracker

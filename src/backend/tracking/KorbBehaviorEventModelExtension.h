/*
 * Gives the behaviour event a chain of named setters over the plain fields of its model, so that a
 * caller describes what happened in one expression and ends it with Send. The private Set does the
 * assigning and returns the event for the next call. Short setters are defined here, while those
 * that need the full economy types are in the .cpp. When two setters in a chain write the same
 * field, the later one wins.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "backend/events/KorbEventModels.h"
#include "platform/time/Time.h"

namespace Velmora {
// Only references to these types appear below, so declaring them is enough. A setter that reads
// their members belongs in the .cpp.
class Angel;
class BigNumber;
class GoalSubItem;
struct ManagerConfig;
struct RewardItem;
}  // namespace Velmora

namespace VoskClient {
struct CoinIAP;
struct IncomeBoostConsumable;
struct TimeSkipConsumable;
}  // namespace VoskClient

namespace Trellow::Service::Tracker {

/// A behaviour event being built. Each setter answers the event itself, and Send ends the chain.
class KorbBehaviorEventModelExtension : public KorbEventSystem::KorbBehaviorEventModel {
public:
    using Self = KorbBehaviorEventModelExtension;

    /// Records the event, if this install is among those sampled.
    void Send() const;

    Self& BehaviorName(std::string_view name) { return Set(event_name, name); }
    Self& From(std::string_view text) { return Set(from, text); }
    Self& Method(std::string_view text) { return Set(method, text); }
    Self& Percent(double share) { return Set(percent, share); }
    Self& CurrentMapName();
    Self& GuideMoment(std::string_view text) { return Set(guide_moment, text); }
    Self& ExpandButton(std::string_view text) { return Set(expand_status, text); }
    Self& LoadingWays(std::string_view text) { return Set(loading_ways, text); }
    /// Every event carries the play time already.
    Self& PlayTimePer3Minutes() { return *this; }
    Self& UseTime(std::int64_t seconds) { return Set(use_time, seconds); }
    // Rounds to the nearest second, a half going to the even one: 89.6 s becomes 90 and 2.5 s
    // becomes 2. count() gives a plain number, so the call reaches the overload above.
    Self& UseTime(Platform::TimeSpan span) { return UseTime(std::chrono::round<std::chrono::seconds>(span).count()); }

    // Businesses, milestones, upgrades and managers.
    Self& BusinessId(int id) { return Set(business_id, id); }
    Self& UnlockTimes(int times) { return Set(unlock_times, times); }
    // Achievement passes the milestone's level here.
    Self& CustomerAmount(int count) { return Set(customer_amount, count); }
    Self& ReachTimes(int times) { return Set(reach_times, times); }
    // A field apart from claim_times, which ClaimTimes writes.
    Self& ClaimTimesMileStone(int times) { return Set(claim_times_milestone, times); }
    Self& MilestoneId(int id) { return Set(milestone_id, id); }
    /// Every business with its customers, as in "1-25/2-3/".
    Self& BusinessStatus();
    // Writes the same upgrade_id as UpgradeId, so an event can hold just one of the two.
    Self& BusinessUpgradeId(int id) { return UpgradeId(id); }
    Self& UpgradeId(int id) { return Set(upgrade_id, id); }
    Self& UpgradeRange(std::string_view text) { return Set(upgrade_range, text); }
    Self& Manager(const Velmora::ManagerConfig& manager);

    // Prestige and gild. `claimInfo` is an Angel::AngelClaimInfo, which cannot be declared ahead.
    Self& AngelStatus(const auto& claimInfo) { return SetAngelStatus(claimInfo.WillClaimAngelAmount); }
    Self& ClaimCategory(const auto& claimInfo) {
        // CanClaim is asked first: without a possible claim the category is "0" even if
        // IsPerfectClaim is set.
        const std::string_view category = !claimInfo.CanClaim ? "0" : claimInfo.IsPerfectClaim ? "good" : "bad";
        return Set(claim_category, category);
    }
    /// By how much a claim would multiply the officers' bonus.
    Self& ClaimMultiple(const Velmora::Angel& angel);
    Self& ClaimTimes(int times) { return Set(claim_times, times); }
    Self& NewOfficer(const Velmora::BigNumber& amount);
    Self& IsResetToClaim(bool flag) { return Set(is_reset_to_claim, flag); }
    Self& BusinessGildStatus(int businessId, int cost, double profit, int gildTimes);
    // Puts how into the method field, so a later call of Method in the same chain would replace
    // it.
    Self& ExchangeGoldTickets(std::string_view how, int count) { return Method(how).Set(exchange_goldcoin_num, count); }
    Self& GildUnlockStatus(bool flag) { return Set(goldcoin_status, flag); }
    Self& GildRound(int round) { return Set(gild_round, round); }
    Self& CurrentGoldCoin(int count) { return Set(current_goldcoin_num, count); }

    // Videos.
    Self& AdPlace(std::string_view text) { return Set(place, text); }
    Self& AdInfo(std::string_view platform, std::string_view id) {
        return Set(ad_platform, platform).Set(placement_id, id);
    }
    Self& HasReward(bool flag) { return Set(has_reward, flag); }

    // Check-in and tasks.
    Self& CheckInDailyId(int day) { return Set(checkin_daily_id, day); }
    Self& CheckInRewardType(std::string_view text) { return Set(checkin_reward_type, text); }
    Self& CheckInPageState(std::string_view text) { return Set(checkin_page_status, text); }
    Self& DailyTaskType(std::string_view text) { return Set(dailytask_type, text); }
    Self& DailyTaskStatus(std::string_view text) { return Set(dailytask_status, text); }
    Self& DailyTaskRefreshTime(std::string_view text) { return Set(refresh_time, text); }
    /// A cash reward is reported as 0.
    Self& MainTask(const Velmora::GoalSubItem& goalItem);
    Self& MainTaskID(int id) { return Set(main_task_id, id); }
    Self& MainTaskReward(int count) { return Set(main_task_reward, count); }

    // Offers, rewards and boosts.
    Self& QuestionId(int id) { return Set(question_id, id); }
    Self& AnswerType(int type) { return Set(answer_type, type); }
    Self& QuestionReward(const Velmora::RewardItem& reward);
    Self& ExtraCash(const Velmora::RewardItem& reward);
    Self& RewardType(const Velmora::RewardItem& reward);
    Self& CashExpressNum(int count) { return Set(current_cash_express_num, count); }
    Self& OfflineTime(int seconds) { return Set(offline_time, seconds); }
    Self& OfflineDoubleReward(bool flag) { return Set(is_double_reward, flag); }
    Self& OfflineEarning(const Velmora::BigNumber& amount);
    Self& DoubleCashRemainTime(int seconds) { return SetRemaining(doublecash_remain_time, seconds); }
    // The Update variants write fields of their own, so both values can stand in one event.
    Self& DoubleCashRemainTimeUpdate(int seconds) { return SetRemaining(doublecash_remain_time_update, seconds); }
    Self& DoubleSpeedRemainTime(int seconds) { return SetRemaining(doublespeed_remain_time, seconds); }
    Self& DoubleSpeedRemainTimeUpdate(int seconds) { return SetRemaining(doublespeed_remain_time_update, seconds); }

    // The store. ShopItem takes the offer behind a row.
    Self& ShopItem(const VoskClient::TimeSkipConsumable& offer);
    Self& ShopItem(const VoskClient::IncomeBoostConsumable& offer);
    // Leaves the event as it is, so code that handles several kinds of offer can call ShopItem
    // without a special case for this one.
    Self& ShopItem(const VoskClient::CoinIAP& /*offer*/) { return *this; }
    Self& ProductId(std::string_view id) { return Set(product_id, id); }
    Self& Price(double dollars) { return Set(dollar_price, dollars); }

private:
    // Field and Value are deduced apart, so text can go in as a string_view or a literal. The
    // assignment converts silently: a double put into an int field would lose its fraction.
    template <class Field, class Value>
    Self& Set(Field& field, const Value& value) {
        field = value;
        return *this;
    }

    // A negative rest is stored as 0: -5 becomes 0, while 90 stays 90.
    Self& SetRemaining(int& field, int seconds) { return Set(field, std::max(0, seconds)); }
    // Writes both halves of one amount, since the quantity means little without its unit.
    Self& SetAmount(double& quantity, int& unit, const Velmora::BigNumber& amount);
    // The setter argument is the caller's name and serves just the error log.
    Self& SetRewardAmount(double& quantity, int& unit, const Velmora::RewardItem& reward, std::string_view setter);
    // Does the work of AngelStatus, which is a template only because of its parameter type. Taking
    // the BigNumber alone lets the body stay in the .cpp.
    Self& SetAngelStatus(const Velmora::BigNumber& willClaim);
};

}  // namespace Trellow::Service::Tracker

/*
 * Turns rewards into what the player sees: an icon, an amount, a text tag, or an animation for a
 * whole batch. The look-ups test a reward's kind in turn and return at the first match.
 * PlayRewardLootAnimation first has CountRewards add the batch up by kind, so several rewards of
 * one kind lead to a single effect. It changes no balance, so granting is up to the caller.
 */
#include "ui/settings/rewards/RewardViewSetting.h"

#include "dialogs/rewards/UIRewardDisplayDialog.h"
#include "platform/Log.h"
#include "ui/loot/LootUtils.h"

namespace Velmora {

void RewardViewSetting::Describe(Engine::Fields& fields) {
    fields.Required("CashRewardIconSprite", CashRewardIconSprite);
    fields.Required("DiamondRewardIconSprite", DiamondRewardIconSprite);
    fields.Required("GoldTicketRewardIconSprite", GoldTicketRewardIconSprite);
    fields.Required("CashExpressRewardIconSprite", CashExpressRewardIconSprite);
}

Engine::Sprite RewardViewSetting::GetRewardIconSprite(const RewardItem& reward) const {
    if (reward.IsCashReward()) return CashRewardIconSprite;
    if (reward.IsCoinsReward()) return DiamondRewardIconSprite;
    if (reward.IsTicketsReward()) return GoldTicketRewardIconSprite;
    if (reward.IsCashExpressReward()) return CashExpressRewardIconSprite;
    // Reached when no test matched. A new kind of reward needs a branch in each look-up and in
    // CountRewards.
    Platform::Log::Error("GetRewardIconSprite 未支持奖励类型");
    return {};
}

std::string RewardViewSetting::GetRewardAmountStr(const RewardItem& reward) {
    // Cash is a BigNumber and formats itself; the other kinds are plain counts.
    if (reward.IsCashReward()) return reward.CashAmount().ToString();
    if (reward.IsCoinsReward() || reward.IsTicketsReward() || reward.IsCashExpressReward()) {
        return std::to_string(reward.Count());
    }
    Platform::Log::Error("GetRewardAmountStr 未支持奖励类型");
    return {};
}

std::string RewardViewSetting::GetRewardArrangeIcon(const RewardItem& reward) {
    // The number selects a sprite within the text's sprite asset, so it must change together with
    // that asset.
    if (reward.IsCashReward()) return "<sprite=0>";
    if (reward.IsCoinsReward()) return "<sprite=3>";
    if (reward.IsTicketsReward()) return "<sprite=5>";
    if (reward.IsCashExpressReward()) return "<sprite=8>";
    Platform::Log::Error("GetRewardArrangeIcon 未支持奖励类型");
    return {};
}

// Coins of 5 and 10 with 2 tickets give coins 15 and goldTickets 2. An empty span leaves all
// totals at zero. The counts add up in int, so their sums must stay within its range.
RewardTotals RewardViewSetting::CountRewards(std::span<const RewardItem> rewards) {
    RewardTotals totals;
    for (const RewardItem& reward : rewards) {
        // The tests are independent, and a reward that matches none is left out without a log
        // entry, unlike in the look-ups.
        if (reward.IsCashReward()) totals.cash.Add(reward.CashAmount());
        if (reward.IsCoinsReward()) totals.coins += reward.Count();
        if (reward.IsTicketsReward()) totals.goldTickets += reward.Count();
        if (reward.IsCashExpressReward()) totals.cashExpress += reward.Count();
    }
    return totals;
}

void RewardViewSetting::PlayRewardLootAnimation(Engine::Vec2 position, Engine::SortingLayer layerId,
                                                std::span<const RewardItem> rewards) {
    const RewardTotals totals = CountRewards(rewards);
    // Kinds with a zero total are skipped, so an empty batch shows nothing. Only cash uses
    // position and layerId.
    if (!totals.cash.IsZero()) LootUtils::PlayCashLootAnimation(totals.cash, position, layerId);

    using RewardType = UIRewardDisplayDialog::RewardType;
    // One call for each kind with its sum, in the fixed order coins, tickets, cash express,
    // whatever the order of the rewards.
    if (totals.coins > 0) UIRewardDisplayDialog::Show(RewardType::Coin, totals.coins);
    if (totals.goldTickets > 0) UIRewardDisplayDialog::Show(RewardType::GoldTicket, totals.goldTickets);
    if (totals.cashExpress > 0) UIRewardDisplayDialog::Show(RewardType::CashExpress, totals.cashExpress);
}

}  // namespace Velmora

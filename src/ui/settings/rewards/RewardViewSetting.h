#pragma once

#include <span>
#include <string>

#include "engine/canvas/Sorting.h"
#include "engine/canvas/sprites/Sprite.h"
#include "foundation/records/RewardItem.h"

namespace Velmora {

/// Rewards added up by their kind.
struct RewardTotals {
    BigNumber cash;
    int coins = 0;
    int goldTickets = 0;
    int cashExpress = 0;
};

/// How rewards are shown. A look-up for a reward of no known kind logs an error and answers nothing.
struct RewardViewSetting {
    Engine::Sprite CashRewardIconSprite;
    Engine::Sprite DiamondRewardIconSprite;
    Engine::Sprite GoldTicketRewardIconSprite;
    Engine::Sprite CashExpressRewardIconSprite;

    Engine::Sprite GetRewardIconSprite(const RewardItem& reward) const;
    static std::string GetRewardAmountStr(const RewardItem& reward);
    /// The tag that shows its icon within a text.
    static std::string GetRewardArrangeIcon(const RewardItem& reward);
    static RewardTotals CountRewards(std::span<const RewardItem> rewards);
    /// For rewards that are already granted: cash flies from a point of the world, and each other kind gets a popup.
    static void PlayRewardLootAnimation(Engine::Vec2 position, Engine::SortingLayer layerId,
                                        std::span<const RewardItem> rewards);

    void Describe(Engine::Fields& fields);
};

}  // namespace Velmora

/*
 * Offers a weighted draw from the free-bonus table, up to five times a day, with two hours between
 * one take and the next offer. The draw is kept in the save, so looking again shows the same
 * prize. A claim or a skip empties it, and the next preview draws anew.
 */
#include "economy/offers/FreeBonusCreator.h"

#include "economy/Progress.h"
#include "economy/rewards/RewardUtils.h"
#include "foundation/random/RandomUtils.h"
#include "foundation/tables/DataManager.h"

namespace Velmora {
namespace {

std::vector<WeightRewardItem> Candidates() {
    // This is a copy, so dropping the cash-express rows for a player without that feature leaves
    // the table whole.
    std::vector<WeightRewardItem> rows = DataManager::Instance().FreeBonusConfig();
    if (!Player().FeatureSwitcher.IsCashExpressUnlocked()) {
        std::erase_if(rows,
                      [](const auto& row) { return RewardUtils::PropTypeOf(row.reward) == PropType::CashExpress; });
    }
    return rows;
}

}  // namespace

FreeBonusCreator::FreeBonusCreator()
    : BaseCreator({
          .type = CreatorType::FreeBonus,
          .unlockEvent = EventType::FREE_BONUS_UNLOCKED,
          .intervalSeconds = 7200,
          .staySeconds = LongStaySeconds,
          .takesPerDay = 5,
          .waitsForAds = false,
      }) {}

bool FreeBonusCreator::HasSomethingToOffer() const {
    // A saved draw is enough by itself, even if the table no longer has a row to draw.
    if (!Progress().PreviewedFreeBonusRewardItem().IsEmptyReward()) return true;
    const std::vector<WeightRewardItem> rows = Candidates();
    // A single row counts whatever its weight, but two rows of weight 0 keep the offer hidden.
    return rows.size() == 1 || RandomUtils::WeightSum(rows) > 0;
}

RewardItem FreeBonusCreator::PreviewBonus() {
    auto& preview = Progress().PreviewedFreeBonusRewardItem;
    if (preview().IsEmptyReward()) {
        const std::optional<WeightRewardItem> row = RandomUtils::GetRandomObject(Candidates());
        if (row) preview = RewardUtils::GenerateRewardItem(row->reward);
    }
    return preview();
}

std::optional<RewardItem> FreeBonusCreator::ClaimBonus() {
    if (!IsAvailable()) return std::nullopt;

    // This returns the saved draw, so the player gets the prize that was shown; without an earlier
    // preview it draws now.
    const RewardItem reward = PreviewBonus();
    RewardUtils::ClaimReward(reward, "unknown");
    MakeADeal();
    Progress().PreviewedFreeBonusRewardItem = RewardItem();
    return reward;
}

void FreeBonusCreator::Skip() {
    BaseCreator::Skip();
    Progress().PreviewedFreeBonusRewardItem = RewardItem();
}

}  // namespace Velmora

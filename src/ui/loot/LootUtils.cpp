/*
 * Turns a granted reward into a burst of flying sprites. Each function picks the kind of loot, has
 * the amount held back from its counter under a group id, and hands kind, amount or sprite count,
 * start and group to `LootExplosion::Explode`. The id ties the two halves together, so the holding
 * back comes before the burst.
 */
#include "ui/loot/LootUtils.h"

#include <utility>

#include "ui/loot/CurrencyOffsetService.h"
#include "ui/loot/LootExplosion.h"
#include "ui/loot/LootOffsetService.h"
#include "ui/loot/LootType.h"

namespace Velmora::LootUtils {
namespace {

// Opens a new group in the currency store and answers its id.
int HoldBack(Currency currency, const CurrencyAmount& amount) {
    return CurrencyOffsetService::Instance().AddCurrencyOffset(currency, amount);
}

}  // namespace

void PlayCashLootAnimation(const BigNumber& cashAmount, Engine::Vec2 position, LootLayer layerId, Callback finished,
                           bool addCurrencyOffset, float delayTime) {
    // A caller that holds the cash back itself gets a burst without a group.
    const int groupId = addCurrencyOffset ? HoldBack(Currency::Cash, cashAmount) : NoOffsetGroup;
    LootExplosion::Explode(LootType::Cash(), cashAmount, {position, layerId, delayTime}, groupId,
                           {.onAllItemsCollected = std::move(finished)});
}

void PlayNumCashLootAnimation(const BigNumber& cashAmount, Engine::Vec2 position) {
    LootExplosion::Explode(LootType::GetNumCashType(), cashAmount, {position}, HoldBack(Currency::Cash, cashAmount),
                           {});
}

void PlayDiamondAnimation(int spriteNum, int amount, Engine::Vec2 position, LootLayer layerId, Callback finished) {
    // The two numbers are independent: with 5 and 200, five sprites are asked for and 200 is held
    // back.
    LootExplosion::Explode(LootType::Coin(), spriteNum, {position, layerId}, HoldBack(Currency::Coins, amount),
                           {.onAllItemsCollected = std::move(finished)});
}

void PlayGoldTicketAnimation(int spriteNum, int amount, Engine::Vec2 position, LootLayer layerId, Callback finished) {
    LootExplosion::Explode(LootType::GoldTicket(), spriteNum, {position, layerId},
                           HoldBack(Currency::GoldTickets, amount), {.onAllItemsCollected = std::move(finished)});
}

void PlayCashExpressAnimation(int cashExpressNum, Engine::Vec2 position, int groupId, LootLayer layerId,
                              Callback finished) {
    const LootType& kind = LootType::CashExpress();
    // This store is keyed by the kind of loot, not by a currency.
    if (groupId == NoOffsetGroup) groupId = LootOffsetService::Instance().AddCurrencyOffset(kind, cashExpressNum);
    LootExplosion::Explode(kind, cashExpressNum, {position, layerId}, groupId,
                           {.onAllItemsCollected = std::move(finished)});
}

}  // namespace Velmora::LootUtils

#pragma once

#include <functional>

#include "foundation/numbers/BigNumber.h"
#include "ui/loot/LootHudManager.h"

/// Shows a reward that has already been granted flying from `position`, in world space, to its counter, which counts it
/// once the last sprite has landed. `finished` runs after that, or at once when there is no counter; it may outlive
/// the caller's view. It does not run when the screens are cleaned in mid-flight.
namespace Velmora::LootUtils {

using Callback = std::function<void()>;

/// Without `addCurrencyOffset` the burst holds nothing back: for a caller that does so itself.
void PlayCashLootAnimation(const BigNumber& cashAmount, Engine::Vec2 position, LootLayer layerId = {},
                           Callback finished = {}, bool addCurrencyOffset = true, float delayTime = 0);
/// One sprite, with the amount beside it.
void PlayNumCashLootAnimation(const BigNumber& cashAmount, Engine::Vec2 position);
void PlayDiamondAnimation(int spriteNum, int amount, Engine::Vec2 position, LootLayer layerId, Callback finished = {});
void PlayGoldTicketAnimation(int spriteNum, int amount, Engine::Vec2 position, LootLayer layerId,
                             Callback finished = {});
/// Clears the group `groupId` of `LootOffsetService`; with `NoOffsetGroup` it adds one of its own.
void PlayCashExpressAnimation(int cashExpressNum, Engine::Vec2 position, int groupId, LootLayer layerId,
                              Callback finished = {});

}  // namespace Velmora::LootUtils

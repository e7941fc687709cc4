#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/tables/BusinessConfigs.h"

/// What the rows of managers and of upgrades have in common.
namespace Velmora::OfferRow {

/// The amount after the icon of its currency.
std::string PriceText(CostType currency, const BigNumber& price);
/// The name of a business, or of what the ids that name none stand for.
std::string TargetName(int influenceBusinessId);

/// Runs `buy` at once or, for a high share of the officers, when the player has agreed.
void BuyOrAsk(CostType currency, const BigNumber& price, const std::function<void()>& buy);

// The `method` and the `percent` of a purchase's behaviour event. Ask for the share before paying.
std::string_view PaymentMethod(CostType currency);
float HighPriceShare(CostType currency, const BigNumber& price);

void PlayPurchaseSound();

}  // namespace Velmora::OfferRow

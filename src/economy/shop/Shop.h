#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "backend/config/VoskBonusConfig.h"
#include "engine/core/Event.h"
#include "foundation/numbers/BigNumber.h"

namespace Platform {
struct Product;
}

namespace Velmora {

/// The diamond store. Its offers come from the remote configuration, which any sign-in may replace, so they are handed
/// out as copies; what the configuration lacks reads as none.
class Shop {
public:
    Engine::Event<Shop&> OnPropBonusUpdate;

    std::vector<VoskClient::TimeSkipConsumable> TimeSkipConsumables() const;
    std::vector<VoskClient::IncomeBoostConsumable> IncomeBoostConsumables() const;
    std::vector<VoskClient::CoinIAP> CoinIaps() const;
    std::optional<VoskClient::GoldTicketsConsumable> GetGoldTicketsConsumable() const;
    std::optional<VoskClient::CashExpressConsumable> GetCashExpressConsumable() const;

    /// The sum of the income boosts bought.
    double PermanentPropProfit() const;
    BigNumber GetSkipConsumableRewardCashAmount(const VoskClient::TimeSkipConsumable& offer) const;

    // Each is false, and changes nothing, when the player has too few diamonds or the offer is not sound.
    bool BuyTimeSkipProp(const VoskClient::TimeSkipConsumable& offer);
    bool BuyMultipleProfitProp(const VoskClient::IncomeBoostConsumable& offer);
    bool BuyGoldTickets(const VoskClient::GoldTicketsConsumable& offer);
    bool BuyCashExpress(const VoskClient::CashExpressConsumable& offer);

    /// Buys diamonds in the app store. The answer may come at once, much later or never.
    void PurchaseCoins(const VoskClient::CoinIAP& pack, std::function<void(bool success)> purchaseResult);
    /// Grants a pack that was paid for in an earlier run. False when the store has no pack of that product.
    bool GrantPurchase(const Platform::Product& product);
};

}  // namespace Velmora

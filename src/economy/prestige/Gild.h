#pragma once

#include <map>

#include "economy/prestige/BusinessGild.h"
#include "engine/core/Event.h"
#include "foundation/numbers/BigNumber.h"

namespace Velmora {

/// Gold tickets, and the gilding that they buy. Both survive a prestige reset.
class Gild {
public:
    /// Each ticket bought with cash makes the next one this many times dearer.
    static constexpr int MoneyExchangeGildCostMultiplier = 999;
    static constexpr BigNumber GildExchangeStartWith{1, 1};
    /// Of lifetime cash.
    static constexpr BigNumber RequirementCashAmountToUnlockGild{10, 4};

    Gild();

    Engine::Event<BusinessGild&> OnSpecificBusinessGildUpgrade;
    /// The last business was gilded.
    Engine::Event<> OnGildAllBusinesses;
    Engine::Event<> OnAllBusinessesGildUpgrade;
    Engine::Event<> OnGildUnlocked;

    /// The cash price of the next ticket.
    BigNumber CurrentMoneyExchangeGildCost() const { return ExchangeMoneyCost(1); }
    /// Several tickets at once cost what the last of them would.
    BigNumber ExchangeMoneyCost(int gildAmount) const;
    bool ExchangeWithMoney(int gildAmount);

    /// Null for an id that is no business.
    BusinessGild* FindBusinessGildById(int businessId);
    double BusinessGildProfit(int businessId) const;
    static bool HasGildAllBusinesses();

    bool CanUpgradeSpecificBusinessGildLevel(int businessId) const;
    bool UpgradeGildForSpecificBusiness(int influenceBusinessId);
    /// Logs an error unless every business is gilded.
    bool CanUpgradeAllBusinessesGildLevel() const;
    bool UpgradeGildForAllBusinesses();

private:
    void OnCashObtained(const BigNumber& lifetimeCash);

    std::map<int, BusinessGild> _gildDictionary;
    Engine::Subscription _cashObtained;
    /// The last price worked out, and the tickets bought before the last of those that it pays for: the gild button
    /// asks for the next one's price in every frame.
    mutable BigNumber _price;
    mutable double _pricedTickets = -1;
};

}  // namespace Velmora

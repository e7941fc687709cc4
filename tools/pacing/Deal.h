#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace Pacing {

/// Something that is for sale for cash, as a player sees it.
struct Deal {
    double price = 0;
    /// Prisoners can be bought a few at a time, so this is the price of the first. Empty for anything else.
    std::optional<double> instalment;
    /// What it adds to the income of a second.
    double gain = 0;
    /// Set when it is the building or the prisoners of one business.
    int businessId = 0;
    /// A new business, its manager, or what the main task asks for: bought as soon as the cash is there.
    bool isWanted = false;
    /// Buys it, or as many of its prisoners as the cash pays for.
    std::function<void()> buy;
};

/// Everything on offer now.
std::vector<Deal> CashDeals();

/// Per second, with every business running.
double Income();
/// The same of one business, or of all for AllBusinessesId.
double IncomeOf(int businessId);
double Cash();

}  // namespace Pacing

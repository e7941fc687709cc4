/*
 * Prices batches of customers for the buy mode that the rows share. GetCost hands the current mode
 * to GetMultipleLevelUpCost, which settles on a quantity and has it priced as a geometric series;
 * FindMax finds its quantity by pricing trial batches the same way. Every change of mode goes
 * through SetState, which updates mode and label before it tells the listeners.
 */
#include "economy/business/MultiBuyService.h"

#include <array>
#include <cstdint>
#include <limits>

#include "economy/BusinessService.h"
#include "economy/business/Breakpoint.h"
#include "economy/business/Business.h"
#include "foundation/numbers/BigNumberExtension.h"
#include "foundation/records/UserData.h"

namespace Velmora {
namespace {

/// By MultiBuyState.
constexpr std::array Labels{"+1", "+10", "Next", "Max"};

CustomerBatch BatchOf(const Business& business, int quantity) {
    return {quantity, MultiBuyService::GetLevelUpTotalCost(business, quantity)};
}

bool CanAfford(const Business& business, std::int64_t quantity) {
    // Summed in 64 bits, so the test itself cannot overflow. The limit also ends the doubling in
    // FindMax when no price stops the player.
    if (quantity + business.CustomerCount() > std::numeric_limits<int>::max()) return false;
    return Player().CanAfford(Currency::Cash, BatchOf(business, static_cast<int>(quantity)).cost);
}

}  // namespace

void MultiBuyService::Initialize() {
    SetState(_multiBuyState);
}

void MultiBuyService::Next() {
    SetState(static_cast<MultiBuyState>((static_cast<std::size_t>(_multiBuyState) + 1) % Labels.size()));
}

void MultiBuyService::SetState(MultiBuyState state) {
    _multiBuyState = state;
    _multiBuyText = Labels[static_cast<std::size_t>(state)];
    OnMultiBuyStateChanged.Raise();
}

bool MultiBuyService::IsMultipleBuyUnlocked() const {
    return Player().FeatureSwitcher.IsMultipleBuyUnlocked();
}

CustomerBatch MultiBuyService::GetCost(const Business& business) const {
    return GetMultipleLevelUpCost(_multiBuyState, business);
}

CustomerBatch MultiBuyService::GetMultipleLevelUpCost(MultiBuyState mode, const Business& business) {
    if (mode == MultiBuyState::x1) return {1, business.FundamentalCost()};
    if (mode == MultiBuyState::x10) return BatchOf(business, 10);
    if (mode == MultiBuyState::Next) {
        const auto track = BusinessService::Instance().FindBreakpointById(business.BusinessId());
        if (track && !track->IsFinished()) {
            // With 18 customers and a breakpoint at 25 this buys 7. A missing or finished track
            // falls through to the largest batch instead.
            return BatchOf(business, std::max(0, track->CurrentBreakpointLevel() - business.CustomerCount()));
        }
    }
    return FindMax(business);
}

BigNumber MultiBuyService::GetLevelUpTotalCost(const Business& business, int count) {
    if (count <= 0) return {};

    // The sum of a geometric series: price x (rate^count - 1) / (rate - 1).
    const double rate = business.GetBusinessConfig().Rate;
    BigNumber series;
    BigNumber::BigNumberPow(rate, count, series);
    // At a price of 100, a rate of 2 and a count of 3 the series is (8 - 1) / 1 = 7, and the batch
    // costs 700: 100 + 200 + 400.
    series.Minus(BigNumberExtension::one).Times(1 / (rate - 1));
    return business.FundamentalCost().Times(series);
}

CustomerBatch MultiBuyService::FindMax(const Business& business) {
    // Double the batch until it is too dear, then halve the gap.
    std::int64_t chosen = 1;
    // If 5 is the most the player can pay for, 2 and 4 pass, 8 and 6 fail, and 5 passes. The
    // starting 1 is never tested, so it is also the answer when even one is too dear.
    std::int64_t tooDear = 2;
    while (CanAfford(business, tooDear)) {
        chosen = tooDear;
        tooDear *= 2;
    }
    while (tooDear - chosen > 1) {
        const std::int64_t middle = (chosen + tooDear) / 2;
        if (CanAfford(business, middle)) {
            chosen = middle;
        } else {
            tooDear = middle;
        }
    }
    return BatchOf(business, static_cast<int>(chosen));
}

}  // namespace Velmora

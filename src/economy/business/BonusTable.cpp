/*
 * Keeps running products of permanent bonuses, one row per business and one shared by all. `Add`
 * multiplies a bonus into its row, and `Factor` multiplies the business's row by the shared one.
 * Reading a row that does not exist gives 1 and creates nothing. `Add` and `Clear` also move the
 * generation on, which makes figures kept elsewhere out of date.
 */
#include "economy/business/BonusTable.h"

namespace Velmora {
namespace {

// Converts an amount to a multiplier: 2 gives 2 for revenue but 0.5 for the cycle length, and 25
// gives 0.75 for the price.
double FactorOf(BonusType type, double amount) {
    switch (type) {
        case BonusType::RevenueProfit:
            return amount;
        case BonusType::SpeedProfit:
            return 1 / amount;
        case BonusType::CostProfit:
            return 1 - amount / 100;
    }
    return 1;
}

/// Where a type's factor lies in a row; none for a type that has no factor.
int IndexOf(BonusType type) {
    // Needs the three factor types to have consecutive values, with `RevenueProfit` first.
    const int index = static_cast<int>(type) - static_cast<int>(BonusType::RevenueProfit);
    return index >= 0 && index < 3 ? index : -1;
}

bool IsPlain(int businessId) {
    return businessId >= 0 && businessId < AllBusinessesId;
}

}  // namespace

void BonusTable::Add(int businessId, BonusType type, double amount) {
    const int index = IndexOf(type);
    if (index >= 0) OwnFactorsToChange(businessId)[index] *= FactorOf(type, amount);
    NoteChange();
}

double BonusTable::Factor(int businessId, BonusType type) const {
    const int index = IndexOf(type);
    if (index < 0) return 1;
    return OwnFactors(businessId)[index] * _allBusinesses[index];
}

void BonusTable::Clear() {
    _byId.clear();
    _allBusinesses = NoFactors;
    _others.clear();
    NoteChange();
}

const BonusTable::Factors& BonusTable::OwnFactors(int businessId) const {
    if (businessId == AllBusinessesId) return _allBusinesses;
    if (IsPlain(businessId)) {
        return static_cast<std::size_t>(businessId) < _byId.size() ? _byId[businessId] : NoFactors;
    }
    const auto found = _others.find(businessId);
    return found == _others.end() ? NoFactors : found->second;
}

BonusTable::Factors& BonusTable::OwnFactorsToChange(int businessId) {
    if (businessId == AllBusinessesId) return _allBusinesses;
    if (!IsPlain(businessId)) return _others.try_emplace(businessId, NoFactors).first->second;
    if (static_cast<std::size_t>(businessId) >= _byId.size()) _byId.resize(businessId + 1, NoFactors);
    return _byId[businessId];
}

}  // namespace Velmora

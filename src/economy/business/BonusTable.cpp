#include "economy/business/BonusTable.h"

namespace Velmora {
namespace {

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

}  // namespace

void BonusTable::Add(int businessId, BonusType type, double amount) {
    const double factor = OwnFactor(businessId, type) * FactorOf(type, amount);
    _factors[{businessId, type}] = factor;
}

double BonusTable::Factor(int businessId, BonusType type) const {
    return OwnFactor(businessId, type) * OwnFactor(AllBusinessesId, type);
}

double BonusTable::OwnFactor(int businessId, BonusType type) const {
    const auto found = _factors.find({businessId, type});
    return found == _factors.end() ? 1 : found->second;
}

}  // namespace Velmora

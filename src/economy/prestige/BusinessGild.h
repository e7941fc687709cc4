#pragma once

#include <memory>

#include "foundation/records/BusinessRecords.h"

namespace Velmora {

/// The gilding of one business.
class BusinessGild {
public:
    /// The revenue factor of a gilded business until all are gilded.
    static constexpr double GildBonusProfitStartWith = 7.77;

    explicit BusinessGild(std::shared_ptr<GildData> data) : _gildData(std::move(data)) {}

    int BusinessId() const { return _gildData->BusinessID(); }
    /// 0 while it is not gilded.
    int GildLevel() const { return _gildData->GildLevel(); }
    /// A business is gilded by itself only once.
    bool HasNextLevel() const;
    /// In gold tickets; the largest int when there is no next level.
    int NumOfUpgradeRequirement() const;
    /// The factor on its revenue.
    double CurrentBonus() const;
    double NextBonus() const;

    void RaiseLevel() { _gildData->GildLevel += 1; }

private:
    std::shared_ptr<GildData> _gildData;
};

}  // namespace Velmora

/*
 * Keeps the gild mode switch of the play screen and answers what its views need to know before
 * entering. The two questions walk the businesses in the order of `BusinessService` and change
 * nothing.
 */
#include "ui/services/GildViewService.h"

#include "economy/BusinessService.h"
#include "economy/business/Business.h"
#include "economy/prestige/Gild.h"
#include "foundation/records/UserData.h"

namespace Velmora {

void GildViewService::SetGildStateOn(bool on) {
    // The new value is stored before the event goes out, so a handler that reads `GildStateOn`
    // already sees it.
    if (std::exchange(_gildStateOn, on) != on) OnGildStateChange.Raise(on);
}

bool GildViewService::CanEnterGildState() const {
    BusinessService& economy = BusinessService::Instance();
    bool allGilded = true;
    for (const auto& business : economy.AllBusinesses()) {
        const BusinessGild* gild = economy.GetGild().FindBusinessGildById(business->BusinessId());
        // A business without a gild neither allows the mode nor blocks it.
        if (!gild) continue;
        if (Player().CanAfford(Currency::GoldTickets, gild->NumOfUpgradeRequirement())) return true;
        if (gild->HasNextLevel()) allGilded = false;
    }
    // Reached when no upgrade is affordable: one gild with a level left makes this false.
    return allGilded;
}

int GildViewService::LowestGildBusinessId() const {
    BusinessService& economy = BusinessService::Instance();
    for (const auto& business : economy.AllBusinesses()) {
        if (economy.GetGild().CanUpgradeSpecificBusinessGildLevel(business->BusinessId()))
            return business->BusinessId();
    }
    return 0;
}

}  // namespace Velmora

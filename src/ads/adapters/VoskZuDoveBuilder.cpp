/*
 * Creates the adapters once and hands a format's settings from the mediation model to those whose
 * network has any. `PrepareTurks` runs once per format, and the adapters keep what they were
 * given, so the formats add up over several calls. `GetZuDove` then finds an adapter by its
 * platform.
 */
#include "ads/adapters/VoskZuDoveBuilder.h"

#include "ads/adapters/StubTurks.h"
#include "ads/adapters/VoskAdAdmobTurk.h"
#include "ads/adapters/VoskAdApplovinTurk.h"
#include "ads/adapters/VoskAdFacebookTurk.h"
#include "ads/adapters/VoskAdIronSourceTurk.h"
#include "ads/adapters/VoskAdUnityTurk.h"
#include "ads/adapters/VoskAdVungleTurk.h"

namespace VoskUnityAdsHelper {
namespace {

std::vector<std::string> PlacementIdsOf(AdPlatform platform, const MediationModel& model) {
    // Gathers the ids over all placement lists in their order; an id that stands in two lists
    // appears twice.
    std::vector<std::string> ids;
    for (const VoskMonetizationAdsPlacementModel& placements : model.placementModels) {
        for (const auto& placement : placements.placementIdModels) {
            if (placement.platform == platform) ids.push_back(placement.placementId);
        }
    }
    return ids;
}

}  // namespace

VoskZuDoveBuilder::VoskZuDoveBuilder() {
    _turks.push_back(std::make_unique<VoskAdVungleTurk>());
    _turks.push_back(std::make_unique<VoskAdIronSourceTurk>());
    _turks.push_back(std::make_unique<VoskAdAdmobTurk>());
    _turks.push_back(std::make_unique<VoskAdFacebookTurk>());
    _turks.push_back(std::make_unique<VoskAdApplovinTurk>());
    _turks.push_back(std::make_unique<VoskAdChartBoostTurk>());
    _turks.push_back(std::make_unique<VoskAdUnityTurk>());
    _turks.push_back(std::make_unique<VoskAdBytedanceUnionTurk>());
    _turks.push_back(std::make_unique<VoskAdTapjoyTurk>());
    _turks.push_back(std::make_unique<VoskAdAdColonyTurk>());
    _turks.push_back(std::make_unique<VoskAdPlixTurk>());
    _turks.push_back(std::make_unique<VoskAdMintegralTurk>());
}

VoskZuDove* VoskZuDoveBuilder::GetZuDove(AdPlatform platform) const {
    for (const auto& turk : _turks) {
        // The builder keeps ownership. The pointer lasts as long as the builder, because `_turks`
        // does not change after the constructor.
        if (turk->GetPlatform() == platform) return turk.get();
    }
    return nullptr;
}

void VoskZuDoveBuilder::PrepareTurks(AdFormat format, const MediationModel& model,
                                     IVoskMonetizationAdsManager& manager) {
    if (!model.SDKs) return;
    for (const auto& turk : _turks) {
        const SdkConfig* config = model.SDKs->GetSDKConfig(turk->GetPlatform());
        // An adapter skipped here is not reset: it keeps the settings that an earlier call gave
        // it.
        if (!config) continue;
        // Has to precede the next call, which may start the SDK: reports go through `Manager()`,
        // which dereferences the delegate unchecked.
        turk->SetMonetizationAdsDelegate(manager);
        turk->InitMonetizationAds(format, *config, PlacementIdsOf(turk->GetPlatform(), model));
    }
}

}  // namespace VoskUnityAdsHelper

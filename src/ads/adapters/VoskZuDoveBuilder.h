#pragma once

#include <memory>

#include "ads/adapters/VoskZuDove.h"
#include "engine/core/Singleton.h"

namespace VoskUnityAdsHelper {

/// Holds the one adapter of each network.
class VoskZuDoveBuilder : public Engine::Singleton<VoskZuDoveBuilder> {
public:
    VoskZuDoveBuilder();

    /// Null for a platform without an adapter.
    VoskZuDove* GetZuDove(AdPlatform platform) const;
    /// Configures the format on every network that has settings in the model, with or without placements.
    void PrepareTurks(AdFormat format, const MediationModel& model, IVoskMonetizationAdsManager& manager);

private:
    std::vector<std::unique_ptr<VoskZuDove>> _turks;
};

}  // namespace VoskUnityAdsHelper

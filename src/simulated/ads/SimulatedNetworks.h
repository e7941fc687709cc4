/*
 * Builds one ad simulation and six fronts on top of it, each provided under the interface of its
 * own SDK, so that the networks share the state of a single simulation.
 */
#pragma once

#include "platform/Service.h"
#include "simulated/ads/AdSimulation.h"
#include "simulated/ads/AdmobFront.h"
#include "simulated/ads/ApplovinFront.h"
#include "simulated/ads/FacebookFront.h"
#include "simulated/ads/IronSourceFront.h"
#include "simulated/ads/UnityFront.h"
#include "simulated/ads/VungleFront.h"

namespace Simulated {

/// Provides the six ad SDKs, and the simulation behind them.
struct SimulatedNetworks {
    // Must stay the first member: members are built in the order of their declaration and
    // destroyed in reverse, so the simulation exists before the fronts that take it and goes after
    // them.
    Platform::Provided<AdSimulation> simulation;
    Platform::Provided<Platform::AdmobSdk, AdmobFront> admob{simulation};
    Platform::Provided<Platform::ApplovinSdk, ApplovinFront> applovin{simulation};
    Platform::Provided<Platform::FacebookSdk, FacebookFront> facebook{simulation};
    Platform::Provided<Platform::IronSourceSdk, IronSourceFront> ironSource{simulation};
    Platform::Provided<Platform::UnitySdk, UnityFront> unity{simulation};
    Platform::Provided<Platform::VungleSdk, VungleFront> vungle{simulation};
};

}  // namespace Simulated

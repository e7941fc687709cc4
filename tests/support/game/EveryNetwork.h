#pragma once

#include "platform/Service.h"
#include "simulated/ads/AdSimulation.h"

namespace Testing {

/// From now on all six ad networks answer as `script` says.
inline void ScriptEveryNetwork(const Simulated::AdSimulation::Script& script) {
    using enum Simulated::AdNetwork;
    for (const auto network : {Admob, Applovin, Facebook, IronSource, Unity, Vungle}) {
        Platform::Use<Simulated::AdSimulation>().ScriptOf(network) = script;
    }
}

}  // namespace Testing

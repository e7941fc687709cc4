#pragma once

#include "ads/adapters/VoskZuDove.h"

namespace VoskUnityAdsHelper {

/// The adapter of a network that a configuration may name but whose SDK is not in the game. It never loads an ad.
template <AdPlatform platform>
class StubTurk : public VoskZuDove {
public:
    StubTurk() : VoskZuDove(platform) {}
};

using VoskAdAdColonyTurk = StubTurk<AdPlatform::adcolony>;
using VoskAdBytedanceUnionTurk = StubTurk<AdPlatform::bytedance_union>;
using VoskAdChartBoostTurk = StubTurk<AdPlatform::chartboost>;
using VoskAdPlixTurk = StubTurk<AdPlatform::plix>;
using VoskAdTapjoyTurk = StubTurk<AdPlatform::tapjoy>;

class VoskAdMintegralTurk : public StubTurk<AdPlatform::mintegral> {
    std::map<AdFormat, int> MaxRequestConcurrentNumber() const override {
        return {{AdFormat::video, 1}, {AdFormat::interstitials, 1}};
    }
};

}  // namespace VoskUnityAdsHelper

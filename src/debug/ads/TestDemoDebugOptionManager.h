#pragma once

#include <string>
#include <vector>

#include "ads/config/VoskMonetizationAdsEnums.h"
#include "engine/core/Singleton.h"

namespace VoskUnityAdsDemo {

using VoskUnityAdsHelper::AdFormat;
using VoskUnityAdsHelper::AdPlatform;

/// The networks and formats that take part in the ad test, in the order in which they were chosen. Each change is
/// stored at once.
class TestDemoDebugOptionManager : public Engine::Singleton<TestDemoDebugOptionManager> {
public:
    /// A stored list that cannot be read counts as empty.
    TestDemoDebugOptionManager();

    bool isAdsFormatOn(AdFormat format) const;
    bool isPlatformAvailable(AdPlatform platform) const;
    void toggleAdsFormat(AdFormat format);
    void togglePlatform(AdPlatform platform);

    /// The names, joined by commas.
    std::string availableTypesString() const;
    std::string availablePlatformsString() const;

private:
    std::vector<AdPlatform> _availablePlatforms;
    std::vector<AdFormat> _availableAdTypes;
};

}  // namespace VoskUnityAdsDemo

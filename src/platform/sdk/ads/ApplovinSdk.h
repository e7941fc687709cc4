#pragma once

#include <functional>
#include <string>

#include "platform/sdk/ads/AdKind.h"

namespace Platform {

/// What the game asks of the `applovin` network. It reports everything as short texts such as "LOADEDREWARDED", which
/// name no zone and may come on any thread.
class ApplovinSdk {
public:
    struct Options {
        std::string sdkKey;
        bool verboseLogging = false;
        bool hasUserConsent = false;
        bool testAds = false;
        std::function<void(std::string event)> eventReceiver;
    };

    /// The position codes of a banner.
    static constexpr float HorizontalCenter = -10'000;
    static constexpr float VerticalBottom = -50'000;

    virtual ~ApplovinSdk() = default;

    virtual void Initialize(Options options) = 0;

    /// For videos and interstitials.
    virtual void Load(AdKind kind, const std::string& zone) = 0;
    virtual bool IsReady(AdKind kind, const std::string& zone) const = 0;
    virtual void Show(AdKind kind, const std::string& zone) = 0;

    /// Loads the banner and then puts it on screen.
    virtual void ShowBanner(const std::string& zone, float x, float y) = 0;
    virtual void HideBanner() = 0;
};

}  // namespace Platform

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/ads/AdKind.h"

namespace Platform {

/// What the game asks of the `fb_an` network. Callbacks come on the main thread. They may destroy their ad, and may
/// come after it is gone.
class FacebookSdk {
public:
    struct Callbacks {
        std::function<void()> didLoad;
        std::function<void(std::string error)> didFailWithError;
        std::function<void()> willLogImpression;
        std::function<void()> didClick;
        /// A video was watched to its end.
        std::function<void()> complete;
        /// For a banner: the player is back from where its click led.
        std::function<void()> didClose;
        /// Follows `didClose`, or comes alone when the system took the ad's screen away.
        std::function<void()> activityDestroyed;
    };

    /// Good for one show. A banner is 50 points high, sits at the bottom and leaves the screen with this.
    class Ad {
    public:
        virtual ~Ad() = default;

        virtual void Load() = 0;
        /// Loaded, and not expired.
        virtual bool IsValid() const = 0;
        virtual void Show() = 0;
    };

    virtual ~FacebookSdk() = default;

    virtual void Initialize() = 0;
    virtual void AddTestDevice(const std::string& deviceId) = 0;
    virtual void SetChildDirected(bool childDirected) = 0;
    /// `host` names the scene object with which the ad is registered.
    virtual std::unique_ptr<Ad> CreateAd(AdKind kind, const std::string& placementId, const std::string& host,
                                         Callbacks callbacks) = 0;
};

}  // namespace Platform

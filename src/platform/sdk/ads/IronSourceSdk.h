#pragma once

#include <functional>
#include <string>

#include "platform/sdk/ads/AdKind.h"

namespace Platform {

/// What the game asks of the `ironsource` network, in its demand-only mode: videos and interstitials by instance id.
/// Callbacks may come on any thread.
class IronSourceSdk {
public:
    struct Events {
        std::function<void(std::string id)> loaded;
        std::function<void(std::string id, std::string error)> loadFailed;
        std::function<void(std::string id)> opened;
        std::function<void(std::string id, std::string error)> showFailed;
        std::function<void(std::string id)> clicked;
        /// May come just after `closed`.
        std::function<void(std::string id)> rewarded;
        std::function<void(std::string id)> closed;
    };

    virtual ~IronSourceSdk() = default;

    virtual void InitializeDemandOnly(const std::string& appKey, AdKind kind) = 0;
    virtual void SetConsent(bool consent) = 0;
    /// Names the scene object that receives the SDK's messages.
    virtual void SetEventReceiver(const std::string& objectName) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void Subscribe(AdKind kind, Events events) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual void Load(AdKind kind, const std::string& id) = 0;
    virtual bool IsReady(AdKind kind, const std::string& id) const = 0;
    virtual void Show(AdKind kind, const std::string& id) = 0;
};

}  // namespace Platform

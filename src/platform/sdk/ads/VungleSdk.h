#pragma once

#include <functional>
#include <string>

namespace Platform {

/// What the game asks of the `vungle` network: videos and interstitials alike, by placement id. Callbacks may come on
/// any thread.
class VungleSdk {
public:
    struct Result {
        bool isCompletedView = false;
        bool wasCallToActionClicked = false;
    };

    struct Events {
        std::function<void()> initialized;
        /// Also for a placement that the SDK fetched unasked.
        std::function<void(std::string placementId, bool playable)> playableChanged;
        std::function<void(std::string placementId)> started;
        std::function<void(std::string placementId, Result result)> finished;
    };

    virtual ~VungleSdk() = default;

    virtual void Subscribe(Events events) = 0;
    virtual void UpdateConsentStatus(bool accepted, const std::string& messageVersion) = 0;
    virtual void Initialize(const std::string& appId) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual void Load(const std::string& placementId) = 0;
    virtual bool IsAvailable(const std::string& placementId) const = 0;
    virtual void Play(const std::string& placementId) = 0;
};

}  // namespace Platform

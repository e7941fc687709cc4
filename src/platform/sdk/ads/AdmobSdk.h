#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/ads/AdKind.h"

namespace Platform {

/// What the game asks of the `admob` network. Callbacks may come on any thread, and also after their ad is gone.
class AdmobSdk {
public:
    struct Request {
        std::optional<std::string> testDevice;
        std::optional<bool> childDirected;
    };

    struct Events {
        std::function<void()> loaded;
        std::function<void(std::string message)> failedToLoad;
        std::function<void()> opening;
        /// May come just after `closed`.
        std::function<void()> rewarded;
        std::function<void()> closed;
        std::function<void()> leavingApplication;
    };

    /// Holds one ad at a time. A banner has the standard size, sits at the bottom and leaves the screen with this.
    class Ad {
    public:
        virtual ~Ad() = default;

        virtual void Load(const std::string& unitId, const Request& request) = 0;
        virtual bool IsLoaded() const = 0;
        virtual void Show() = 0;
    };

    virtual ~AdmobSdk() = default;

    virtual void Initialize(const std::string& appId) = 0;
    /// There can be only one video object, which serves every unit.
    virtual std::unique_ptr<Ad> CreateAd(AdKind kind, Events events) = 0;
};

}  // namespace Platform

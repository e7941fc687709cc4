#pragma once

#include <functional>
#include <string>

namespace Platform {

/// What the game asks of the `unity` network, which fetches its videos and interstitials by itself. A banner's
/// callbacks come on the main thread, the others on any.
class UnitySdk {
public:
    enum class ContentState { Ready, NotAvailable, Disabled, Waiting, NoFill };
    enum class ShowResult { Failed, Skipped, Finished };

    struct ContentEvents {
        std::function<void(std::string placementId, ContentState state)> ready;
        std::function<void(std::string placementId, ContentState state)> stateChanged;
    };

    virtual ~UnitySdk() = default;

    virtual bool IsSupported() const = 0;
    virtual void Subscribe(ContentEvents events) = 0;
    virtual void SetMetaData(const std::string& category, const std::string& key, const std::string& value) = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;

    virtual bool IsReady(const std::string& placementId) const = 0;
    /// False, with no callback, when the placement's content is not an ad that can be shown.
    virtual bool Show(const std::string& placementId, std::function<void()> started,
                      std::function<void(ShowResult)> finished) = 0;

    virtual bool IsBannerLoaded() const = 0;
    virtual void LoadBanner(const std::string& placementId, std::function<void()> loaded,
                            std::function<void(std::string error)> failed) = 0;
    /// At the bottom centre.
    virtual void ShowBanner(const std::string& placementId, std::function<void()> shown,
                            std::function<void()> hidden) = 0;
    virtual void DestroyBanner() = 0;
};

}  // namespace Platform

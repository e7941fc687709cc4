#pragma once

#include <memory>
#include <string>

#include "ads/AdListener.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"

namespace Engine {
class Routine;
}

namespace VoskUnityAdsHelper {
enum class VoskMonetizationAdsPlatform;
}

namespace Velmora {

/// The game's only door to rewarded video. Which network plays, caching and retries are the mediation's business.
class AdsMediationService : public Engine::Singleton<AdsMediationService>, public Engine::Tracked {
public:
    /// Starts loading videos as the remote configuration says. Without a `video_config` none is ever ready.
    void Initialize();

    /// For the moment when the player asks for a video: it drops ads that have expired, and when none is ready
    /// it has the networks try again.
    bool CanShowVideoAd(const std::string& place);

    /// Does nothing when no video is ready, or while another plays.
    void ShowVideo(const std::string& place, AdListener listener);

    /// True from `ShowVideo` until after the listener has heard the dismissal, or until the mediation has given up on a
    /// video that does not report back.
    bool IsShowingAd() const;

    /// Whether a video is ready, after every load and every start.
    Engine::Event<bool> OnVideoStatusUpdating;

private:
    using AdPlatform = VoskUnityAdsHelper::VoskMonetizationAdsPlatform;
    struct Show;

    void VideoWillPlayHandler(AdPlatform platform, const std::string& placementId, const std::string& error);
    void VideoDidFinishHandler(AdPlatform platform, const std::string& placementId, bool hasReward);
    void Dismiss(std::shared_ptr<Show> show, bool hasReward);
    void Abandon();
    static Engine::Routine AbandonIfNeverClosed(std::weak_ptr<Show> show);

    std::shared_ptr<Show> _curShow;
    Engine::Subscription _statusUpdates;
};

}  // namespace Velmora

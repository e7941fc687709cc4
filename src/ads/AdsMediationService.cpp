/*
 * Connects the game's requests for a rewarded video with the helper that loads and plays it.
 * ShowVideo stores the place and the listener in a Show, and the handlers set in Initialize match
 * each report of a start or an end with that Show before they tell the listener and the analytics.
 * Only one Show is current at a time, held by _curShow. A show that has started ends through
 * Dismiss, either on the report of its end or through Abandon, which is also the way out when that
 * report never comes.
 */
#include "ads/AdsMediationService.h"

#include "ads/config/VoskMonetizationAdsConfigConvert.h"
#include "ads/helpers/VoskVideoAdHelper.h"
#include "ads/mediation/VoskMonetizationAdsManager.h"
#include "ads/utilities/VoskUnityAdsMainThreadDispatcher.h"
#include "backend/config/VoskConfigCache.h"
#include "backend/tracking/KorbEventTrackHelper.h"
#include "backend/tracking/TrackService.h"
#include "engine/core/Guarded.h"
#include "engine/fields/Json.h"

namespace Velmora {

using namespace VoskUnityAdsHelper;

namespace {

/// In frame time. Longer than any video, so that one which fails to pause the game still pays.
constexpr double NeverClosedSeconds = 60;

}  // namespace

struct AdsMediationService::Show {
    std::string place;
    AdListener listener;
    /// Known once the mediation has chosen it.
    std::optional<AdItem> ad;
    // Set by the first report of a start. From then on the listener is owed a dismissal, which is
    // what Abandon goes by.
    bool hasStarted = false;
    // Set before the listener hears of it, so a second report of the end is ignored even while the
    // listener is still running.
    bool isDismissed = false;

    /// A report about any other ad is a late one, of an earlier show.
    bool IsAbout(AdPlatform platform, const std::string& placementId) const {
        // As long as the ad is unknown, a report about any ad is accepted.
        return !isDismissed && (!ad || (ad->platform == platform && ad->placementId == placementId));
    }
};

void AdsMediationService::Initialize() {
    const VoskClient::VoskRemoteConfig& remote = VoskClient::VoskConfigCache::Instance().RemoteConfig();
    // One of the two parts is enough to go on; only without both does nothing start.
    if (!remote.video_config.sdk_config && !remote.video_config.placement_config) return;

    VoskVideoAdHelper& videos = VoskVideoAdHelper::Instance();
    // Turns a member function into a callback that leaves out the text in second place and passes
    // on the rest, so that one wrapper fits both handlers despite their different details.
    const auto calling = [this](auto handler) {
        return Engine::WhileAlive(*this,
                                  [this, handler](AdPlatform platform, std::string_view, const auto&... details) {
                                      (this->*handler)(platform, details...);
                                  });
    };
    // The handlers and the observer are in place before StartWithConfigure, so that no early
    // report is missed.
    videos.SetVideoWillPlayHandler(calling(&AdsMediationService::VideoWillPlayHandler));
    videos.SetVideoDidFinishHandler(calling(&AdsMediationService::VideoDidFinishHandler));
    _statusUpdates = videos.AddVideoStatusUpdatingObserver(
        [this](std::string_view, bool isReady) { OnVideoStatusUpdating.Raise(isReady); });

    const auto config = Engine::FromJson<VoskTestAnalysisAdsConfig>(Engine::ToJson(remote.video_config));
    MediationModel model = VoskMonetizationAdsConfigConvert::ToInitializationModel(config);
    // The percentage comes from another part of the remote configuration, so the conversion above
    // cannot fill it in.
    model.internalEventPercentage = remote.misc_config.internal_event_percentage;
    videos.StartWithConfigure(std::move(model));
}

bool AdsMediationService::CanShowVideoAd(const std::string& place) {
    VoskVideoAdHelper& videos = VoskVideoAdHelper::Instance();
    // Expired ads go first, or one of them could still count as ready below.
    videos.DropExpiredAds();
    if (!videos.IsVideoReady(place)) videos.RequestAgain();
    return videos.IsVideoReady(place);
}

bool AdsMediationService::IsShowingAd() const {
    // A dismissed show that is still current means that its listener is being told right now.
    return _curShow && (_curShow->isDismissed || VoskVideoAdHelper::Instance().IsPlaying());
}

void AdsMediationService::ShowVideo(const std::string& place, AdListener listener) {
    VoskVideoAdHelper& videos = VoskVideoAdHelper::Instance();
    if (!videos.IsVideoReady(place)) return;
    // The mediation logs and tracks its refusal, and the running show keeps its listener.
    if (videos.IsPlaying()) return videos.PlayVideo(place);

    // An earlier show that started but never ended is dismissed here without a reward, before the
    // new one takes its place.
    Abandon();
    const auto show = std::make_shared<Show>(Show{place, std::move(listener)});
    // Set before playing, because the start or a failure may be reported from inside PlayVideo.
    // The local copy keeps the show alive if such a report clears the member.
    _curShow = show;
    videos.PlayVideo(place);
    // When no start has been reported yet, this notes the chosen ad, so that late reports about
    // others can be told apart.
    if (!show->ad) show->ad = videos.GetShowingAd();
}

void AdsMediationService::VideoWillPlayHandler(AdPlatform platform, const std::string& placementId,
                                               const std::string& error) {
    const std::shared_ptr<Show> show = _curShow;
    if (!show || !show->IsAbout(platform, placementId)) return;
    // This refusal is about a second request, so the running show goes on.
    if (error == VoskMonetizationAdsManager::AlreadyPlayingError) return;
    // Before a start this drops the show silently; after one the listener hears a dismissal
    // without a reward.
    if (!error.empty()) return Abandon();
    // A repeated report of the start ends here, so the listener and the analytics get it once.
    if (std::exchange(show->hasStarted, true)) return;
    VoskUnityAdsMainThreadDispatcher::Enqueue(AbandonIfNeverClosed(show));

    show->ad = AdItem{AdFormat::video, platform, placementId};
    const std::string platformName(NameOf(platform));
    if (show->listener.OnAdWillPlay) {
        Engine::Guarded("A video's listener", [&] { show->listener.OnAdWillPlay(platformName, placementId); });
    }
    TrackService::Instance().LogEvent("watch_video_by_AdsPosition", TrackHelper::CommonEventKey, show->place);
    KorbEventTrackHelper::Get("watch_video").AdPlace(show->place).AdInfo(platformName, placementId).Send();
}

void AdsMediationService::VideoDidFinishHandler(AdPlatform platform, const std::string& placementId, bool hasReward) {
    if (!_curShow || !_curShow->IsAbout(platform, placementId)) return;
    // Dismiss reads the ad without a check, so it is filled in here for an end that arrives
    // without a start.
    _curShow->ad = AdItem{AdFormat::video, platform, placementId};
    Dismiss(_curShow, hasReward);
}

// The show is taken by value, since the listener may begin another video and so replace _curShow
// while this one is still in use.
void AdsMediationService::Dismiss(std::shared_ptr<Show> show, bool hasReward) {
    show->isDismissed = true;
    const std::string platformName(NameOf(show->ad->platform));
    const std::string& placementId = show->ad->placementId;
    if (show->listener.OnAdDismiss) {
        Engine::Guarded("A video's listener",
                        [&] { show->listener.OnAdDismiss(platformName, placementId, hasReward); });
    }
    KorbEventTrackHelper::Get("complete_video")
        .AdPlace(show->place)
        .AdInfo(platformName, placementId)
        .HasReward(hasReward)
        .Send();
    // If the listener has begun a new show, that one is current by now and must stay.
    if (_curShow == show) _curShow.reset();
}

/// Ends a show that failed or is stuck.
void AdsMediationService::Abandon() {
    if (_curShow && _curShow->hasStarted && !_curShow->isDismissed) return Dismiss(_curShow, false);
    _curShow.reset();
}

/// Without a dismissal the listener would keep the game silent. Only the current show stays alive.
Engine::Routine AdsMediationService::AbandonIfNeverClosed(std::weak_ptr<Show> show) {
    co_await Engine::Seconds(NeverClosedSeconds);
    // The pointer has expired when the show ended in time. If it is still alive, it is the current
    // one, so Abandon cannot hit a later show.
    if (!show.expired()) Instance().Abandon();
}

}  // namespace Velmora

#pragma once

#include "ads/mediation/VoskMonetizationAdsWorkDispatcher.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"

namespace VoskUnityAdsHelper {

/// The entry to the mediation. It keeps each format's status, lets one ad of a format play at a time, and turns the
/// adapters' reports into log entries, tracking and events. Every outcome is an event. Main thread only.
class VoskMonetizationAdsManager : public Engine::Singleton<VoskMonetizationAdsManager>,
                                   public IVoskMonetizationAdsManager {
public:
    static constexpr char Version[] = "2.9.11.1";
    /// The start errors of a show that reached no adapter.
    static constexpr char AlreadyPlayingError[] = "already a playing ad";
    static constexpr char NothingPlayableError[] = "did not find a playable ad";

    VoskMonetizationAdsManager();

    /// Saves the model. Without one, the format's last saved model is used.
    void ConfigMonetizationAds(AdFormat format, std::optional<MediationModel> model);
    void StartRequest(AdFormat format);
    /// Afterwards the status is `Ready` only if a show would find an ad.
    void DropExpiredAds(AdFormat format);
    bool IsMonetizationAdsReady(AdFormat format, const std::string& place, bool logStatus);
    /// Whether a show would be refused. One that has lasted five seconds of frame time counts as stuck, since a real
    /// one pauses the game.
    bool IsPlaying(AdFormat format) const;
    void ShowMonetizationAds(AdFormat format, PlacementKey key, const std::string& place);
    void DestroyMonetizationAds(AdFormat format, const std::string& message);

    std::string GetTopPriorityReadyPlacementId(AdFormat format, PlacementKey key) const;
    std::optional<AdItem> GetTopPriorityReadyAds(AdFormat format, PlacementKey key) const;
    const MediationModel* GetMonetizationInitializationConfig(AdFormat format) const;
    std::optional<AdItem> GetIsShowingMonetizationAds(AdFormat format) const;

    void monetizationAdsDidRequest(const AdItem& ad) override;
    void monetizationAdsLoaded(const AdItem& ad) override;
    void monetizationAdsDidLoadFailed(const AdItem& ad, const std::string& error) override;
    void monetizationAdsWillStart(const AdItem& ad, const std::string& error) override;
    void monetizationAdsDidImpression(const AdItem& ad, bool receivedReward) override;
    void monetizationAdsClosedWithReward(const AdItem& ad, bool receivedReward) override;
    void monetizationAdsDidClick(const AdItem& ad) override;
    void monetizationAdsDidDestroy(const AdItem& ad, const std::string& message) override;

    Engine::Event<AdFormat, PlacementKey, AdStatus> MonetizationAdsDidUpdateStatus;
    /// With an error text, which is empty when the ad starts.
    Engine::Event<const AdItem&, PlacementKey, const std::string&> MonetizationAdsWillStartPlaying;
    Engine::Event<const AdItem&, PlacementKey> MonetizationAdsDidImpression;
    Engine::Event<const AdItem&, PlacementKey> MonetizationAdsDidClick;
    /// With whether the reward was earned.
    Engine::Event<const AdItem&, PlacementKey, bool> MonetizationAdsDidFinished;

private:
    struct FormatState {
        AdStatus status = AdStatus::NotInitialize;
        /// The frame time at which the show under way began.
        std::optional<double> playingSince;
        /// Of the last show that was not refused.
        std::string place;
    };

    FormatState& StateOf(AdFormat format) { return _formats.at(static_cast<size_t>(format)); }
    void EnableAdInternalEventByPercentage(int percentage);
    void UpdateMonetizationAdsStatus(AdFormat format, PlacementKey key);
    void EndPlaying(const AdItem& ad);
    void NoticeReleasedAds(AdFormat format);
    void RaiseFailedStart(AdFormat format, PlacementKey key, const std::string& error) const;
    int OrderOf(const AdItem& ad) const;

    VoskMonetizationAdsWorkDispatcher _workDispatcher;
    std::array<FormatState, AllAdFormats.size()> _formats;
    bool _isFirstConfigMonetizationAds = true;
    bool _hasConfigAdInternalEventPercentage = false;
    int _totalFillCount = 0;
    std::map<AdPlatform, int> _platformsFillCount;
};

}  // namespace VoskUnityAdsHelper

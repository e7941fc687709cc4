/*
 * Connects the game, the work dispatcher and the adapters' reports. Configuration comes first and
 * hands the dispatcher a model; requests and shows are then passed on to it, and their results
 * come back through the report methods. Those log and track the report, and where it matters let
 * the dispatcher update itself and derive the format's status from the cache. The status is
 * therefore a stored value that is only as fresh as the last report or check. A show is marked as
 * under way before the dispatcher is called, and the mark is cleared by a failed start or a close.
 */
#include "ads/mediation/VoskMonetizationAdsManager.h"

#include "ads/log/DebugEventLogManager.h"
#include "ads/mediation/AdTracking.h"
#include "ads/utilities/VoskUnityAdsMainThreadDispatcher.h"
#include "engine/core/Time.h"
#include "engine/fields/Json.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/storage/Preferences.h"

namespace VoskUnityAdsHelper {
namespace {

constexpr std::string_view LocalSavedConfigKey = "vosk_monetization_ads_local_saved_config_key";
constexpr std::string_view InternalEventPercentageKey = "vosk_ad_internal_event_percentage";
constexpr std::string_view InternalEventStateKey = "vosk_ad_internal_event_state_key";
constexpr double StuckPlaySeconds = 5;
// Adapter reports carry no placement key, so they are all handled under this one.
constexpr PlacementKey Global = PlacementKey::global;

Platform::Preferences& Preferences() {
    return Platform::Use<Platform::Preferences>();
}

DebugEventLogManager& DebugLog() {
    return DebugEventLogManager::Instance();
}

std::string SavedConfigKey(AdFormat format) {
    return fmt::format("{}_{}", NameOf(format), LocalSavedConfigKey);
}

void SaveModel(AdFormat format, const MediationModel& model) {
    // The API keys are replaced in the stored text only; the caller's model is const and goes on
    // to the dispatcher unchanged.
    Preferences().SetString(SavedConfigKey(format), Engine::ToJson(model.WithApiKeysReplaced("")));
    Preferences().Save();
}

// Gives nothing both when no text was saved and when the text cannot be parsed, so an unreadable
// configuration is treated like a missing one.
std::optional<MediationModel> SavedModel(AdFormat format) {
    const std::string text = Preferences().GetString(SavedConfigKey(format));
    if (text.empty()) return std::nullopt;
    try {
        return Engine::FromJson<std::optional<MediationModel>>(text);
    } catch (const Engine::FieldError& error) {
        Platform::Log::Warning("The saved {} ad configuration is unreadable: {}", NameOf(format), error.what());
        return std::nullopt;
    }
}

// Positions start at 1 and restart for each placement key: three placements get 1, 2 and 3. That
// leaves 0 for an id that is not in the list.
void NumberPlacements(MediationModel& model) {
    for (VoskMonetizationAdsPlacementModel& placements : model.placementModels) {
        int order = 0;
        for (auto& placement : placements.placementIdModels) placement.placementOrder = ++order;
    }
}

}  // namespace

VoskMonetizationAdsManager::VoskMonetizationAdsManager()
    : _workDispatcher(std::make_unique<VoskMonetizationAdsRequestStrategyByConfigOrder>()) {
    VoskUnityAdsMainThreadDispatcher::Active();
}

void VoskMonetizationAdsManager::ConfigMonetizationAds(AdFormat format, std::optional<MediationModel> model) {
    AdTracking::SetSdkVersion(Version);
    if (model) {
        EnableAdInternalEventByPercentage(model->internalEventPercentage);
        SaveModel(format, *model);
    } else {
        model = SavedModel(format);
        if (model) EnableAdInternalEventByPercentage(model->internalEventPercentage);
    }
    // Done after both branches, so a restored model is numbered just like a new one.
    if (model) NumberPlacements(*model);

    _workDispatcher.OnInitializationConfig(format, model, *this);
    // The launch is tracked once per manager, after the first configuration of whichever format
    // comes first. By then the SDK version has been set, and so has the internal event switch if
    // there was a model.
    if (std::exchange(_isFirstConfigMonetizationAds, false)) AdTracking::Launch();
}

void VoskMonetizationAdsManager::StartRequest(AdFormat format) {
    _workDispatcher.RequestMonetizationAds(format);
    NoticeReleasedAds(format);
}

void VoskMonetizationAdsManager::DropExpiredAds(AdFormat format) {
    if (StateOf(format).status != AdStatus::Ready) return;
    // If nothing showable is left, the status is worked out again from the cache and its event
    // raised.
    if (!_workDispatcher.DropUntilShowable(format, Global)) UpdateMonetizationAdsStatus(format, Global);
}

bool VoskMonetizationAdsManager::IsMonetizationAdsReady(AdFormat format, const std::string& place, bool logStatus) {
    // Reads the stored status and does not look for expired ads; call DropExpiredAds first where
    // that matters.
    const bool isReady = StateOf(format).status == AdStatus::Ready;
    if (logStatus) AdTracking::Status(format, isReady, place, GetTopPriorityReadyPlacementId(format, Global));
    return isReady;
}

bool VoskMonetizationAdsManager::IsPlaying(AdFormat format) const {
    const std::optional<double>& since = _formats.at(static_cast<size_t>(format)).playingSince;
    // With a start at frame time 100, a show still counts as playing at 104.9 and no longer at
    // 105.
    return since && Engine::Time::Now() - *since < StuckPlaySeconds;
}

void VoskMonetizationAdsManager::ShowMonetizationAds(AdFormat format, PlacementKey key, const std::string& place) {
    // A refused show leaves the stored place and start time alone, because the ad already playing
    // still needs them for its impression, its click and its end.
    if (IsPlaying(format)) {
        DebugLog().LogDebugInfo(format, "unknown", "unknown", AdLogStage::PlayFailed, "there is a ad playing");
        AdTracking::TryPlay(format, place, "there's already a ad playing");
        return RaiseFailedStart(format, key, AlreadyPlayingError);
    }

    FormatState& state = StateOf(format);
    // Place and start time are set before the dispatcher is called, so that a report arriving
    // during the call already finds them.
    state.place = place;
    state.playingSince = Engine::Time::Now();
    if (_workDispatcher.ShowMonetizationAds(format, key)) return AdTracking::TryPlay(format, place, "ok");

    AdTracking::TryPlay(format, place, NothingPlayableError);
    UpdateMonetizationAdsStatus(format, key);
    // Cleared before the failed start is raised, so a listener that answers it with another show
    // is not refused as already playing.
    state.playingSince.reset();
    RaiseFailedStart(format, key, NothingPlayableError);
    MonetizationAdsDidUpdateStatus.Raise(format, key, state.status);
}

void VoskMonetizationAdsManager::DestroyMonetizationAds(AdFormat format, const std::string& message) {
    _workDispatcher.DestroyMonetizationAds(format, message);
}

std::string VoskMonetizationAdsManager::GetTopPriorityReadyPlacementId(AdFormat format, PlacementKey key) const {
    const std::optional<AdItem> ad = GetTopPriorityReadyAds(format, key);
    return ad ? ad->placementId : "get nothing";
}

std::optional<AdItem> VoskMonetizationAdsManager::GetTopPriorityReadyAds(AdFormat format, PlacementKey key) const {
    return _workDispatcher.GetTopPriorityReadyMonetizationAds(format, key);
}

const MediationModel* VoskMonetizationAdsManager::GetMonetizationInitializationConfig(AdFormat format) const {
    return _workDispatcher.GetMonetizationInitializationConfig(format);
}

std::optional<AdItem> VoskMonetizationAdsManager::GetIsShowingMonetizationAds(AdFormat format) const {
    return _workDispatcher.GetIsShowingMonetizationAds(format);
}

void VoskMonetizationAdsManager::monetizationAdsDidRequest(const AdItem& ad) {
    DebugLog().DidRequest(ad);
    AdTracking::Request(ad, OrderOf(ad));
    _workDispatcher.OnRequestBegin(ad);
}

void VoskMonetizationAdsManager::monetizationAdsLoaded(const AdItem& ad) {
    DebugLog().DidResponse(ad, "");
    // Both counters run across all formats for the life of the manager. The first fill of a
    // platform after four fills of others is reported as 5 in all and 1 for the platform.
    AdTracking::Fill(ad, OrderOf(ad), ++_totalFillCount, ++_platformsFillCount[ad.platform]);
    _workDispatcher.OnRequestFinished(ad, Global, true);
    // Follows the dispatcher's handling of the load, because the status is read from the cache.
    UpdateMonetizationAdsStatus(ad.adFormat, Global);
}

void VoskMonetizationAdsManager::monetizationAdsDidLoadFailed(const AdItem& ad, const std::string& error) {
    DebugLog().DidResponse(ad, error);
    AdTracking::FillFailed(ad, OrderOf(ad), error);
    _workDispatcher.OnRequestFinished(ad, Global, false);
    // A failed load does not lower the status; it can only raise it if ads were released
    // meanwhile.
    NoticeReleasedAds(ad.adFormat);
}

void VoskMonetizationAdsManager::monetizationAdsWillStart(const AdItem& ad, const std::string& error) {
    DebugLog().DidShow(ad, error);
    AdTracking::WillPlay(ad, OrderOf(ad), error);
    MonetizationAdsWillStartPlaying.Raise(ad, Global, error);
    UpdateMonetizationAdsStatus(ad.adFormat, Global);
    // Must run before the dispatcher handles the failed start, since it compares this ad with the
    // one the dispatcher holds as showing.
    if (!error.empty()) EndPlaying(ad);
    _workDispatcher.OnMonetizationAdsWillStart(ad, error);
    NoticeReleasedAds(ad.adFormat);
}

void VoskMonetizationAdsManager::monetizationAdsDidImpression(const AdItem& ad, bool receivedReward) {
    DebugLog().DidImpression(ad);
    // Reports do not say where the ad was shown, so the place comes from the format's last show
    // that was not refused.
    AdTracking::Impression(ad, OrderOf(ad), StateOf(ad.adFormat).place, receivedReward);
    MonetizationAdsDidImpression.Raise(ad, Global);
}

void VoskMonetizationAdsManager::monetizationAdsClosedWithReward(const AdItem& ad, bool receivedReward) {
    DebugLog().DidClose(ad, receivedReward);
    AdTracking::Close(ad, OrderOf(ad), receivedReward);
    MonetizationAdsDidFinished.Raise(ad, Global, receivedReward);
    // As with a failed start, the comparison with the showing ad has to happen before the
    // dispatcher is told of the close.
    EndPlaying(ad);
    _workDispatcher.OnMonetizationAdsClose(ad);
    NoticeReleasedAds(ad.adFormat);
}

void VoskMonetizationAdsManager::monetizationAdsDidClick(const AdItem& ad) {
    DebugLog().DidClick(ad);
    AdTracking::Click(ad, OrderOf(ad), StateOf(ad.adFormat).place);
    MonetizationAdsDidClick.Raise(ad, Global);
}

void VoskMonetizationAdsManager::monetizationAdsDidDestroy(const AdItem& ad, const std::string& message) {
    DebugLog().DidDestroy(ad, message);
    _workDispatcher.OnMoetizationAdsDestroy(ad);
}

/// A device keeps its draw until the percentage changes.
void VoskMonetizationAdsManager::EnableAdInternalEventByPercentage(int percentage) {
    // The first percentage given in a run decides for all formats; later configurations do not
    // change it.
    if (std::exchange(_hasConfigAdInternalEventPercentage, true)) return;
    if (Preferences().GetInt(InternalEventPercentageKey) != percentage) {
        const bool drawn = Platform::Use<Platform::Random>().Range(0, 100) <= percentage;
        Preferences().SetInt(InternalEventPercentageKey, percentage);
        Preferences().SetInt(InternalEventStateKey, drawn ? 1 : -1);
    }
    // Only the sign of the stored state counts: 1 turns the internal events on, -1 turns them off.
    AdTracking::EnableInternalEvents(Preferences().GetInt(InternalEventStateKey) > 0);
}

// Looks only at the placements configured for the key. The event is raised even when the status
// stays the same, so listeners must cope with repeats.
void VoskMonetizationAdsManager::UpdateMonetizationAdsStatus(AdFormat format, PlacementKey key) {
    const bool isReady = _workDispatcher.MonetizationCache().HasCacheAtPlacementKey(format, key);
    StateOf(format).status = isReady ? AdStatus::Ready : AdStatus::Loading;
    MonetizationAdsDidUpdateStatus.Raise(format, key, StateOf(format).status);
}

/// A late report of an earlier ad does not end the show that has begun since.
void VoskMonetizationAdsManager::EndPlaying(const AdItem& ad) {
    // If no ad is held as showing, the reported ad is compared with itself and the show ends. If
    // another ad is showing, the start time stays.
    if (GetIsShowingMonetizationAds(ad.adFormat).value_or(ad) == ad) StateOf(ad.adFormat).playingSince.reset();
}

/// Any request may reset the caps, which makes held-back ads ready without a load being reported.
void VoskMonetizationAdsManager::NoticeReleasedAds(AdFormat format) {
    // Only ever raises the status to Ready, and returns early when it already is, which spares
    // listeners a repeated event.
    if (StateOf(format).status == AdStatus::Ready) return;
    if (_workDispatcher.MonetizationCache().HasCacheAtPlacementKey(format, Global)) {
        UpdateMonetizationAdsStatus(format, Global);
    }
}

void VoskMonetizationAdsManager::RaiseFailedStart(AdFormat format, PlacementKey key, const std::string& error) const {
    // No real ad is involved, so listeners get a placeholder whose platform and id must not be
    // used for a lookup.
    MonetizationAdsWillStartPlaying.Raise({format, AdPlatform::count, "dummy"}, key, error);
}

int VoskMonetizationAdsManager::OrderOf(const AdItem& ad) const {
    // Gives 0 for an id that is not among the placements of the global key.
    return _workDispatcher.RequestStrategy().GetPlacementIdOrder(ad.adFormat, Global, ad.placementId);
}

}  // namespace VoskUnityAdsHelper

/*
 * Tracks each placement from request to result and decides when it may be requested again. A
 * failure puts it to rest or, at a limit, out of use, while a success clears the streak but not
 * the total. There is no timer: a rest ends when the state is next asked for, so the counting
 * methods, which read the stored states, may still count a placement as resting after its time is
 * up.
 */
#include "ads/mediation/VoskMonetizationAdsRequestState.h"

#include <algorithm>

#include "platform/time/Clock.h"

namespace VoskUnityAdsHelper {
namespace {

constexpr int DefaultFailRetryInterval = 90;
constexpr int DefaultMaxContinousFailTimes = 5;
constexpr int DefaultMaxTotalFailTimes = 15;

}  // namespace

void VoskMonetizationAdsRequestState::Config(AdFormat format, const VoskMonetizationAdsInitializationSDKModels& sdks) {
    // Limits are looked up at each use, so new settings also apply to placements that have already
    // failed.
    _sdksConfig[format] = sdks;
}

PlacementIDState VoskMonetizationAdsRequestState::State(const AdItem& ad) {
    const auto found = _states.find(ad);
    if (found == _states.end()) return PlacementIDState::Idle;

    VoskMonetizationAdsRequestItem& item = found->second;
    const std::chrono::seconds rest(Setting(ad, &SdkConfig::id_failure_retry_interval, DefaultFailRetryInterval));
    // With the default of 90 seconds, a load that failed at uptime 100 s still rests at 189 s and
    // is idle again at 190 s.
    const bool hasRested = Platform::Use<Platform::Clock>().Uptime() - item.lastFailTime >= rest;
    if (item.requestState == PlacementIDState::CalmDown && hasRested) item.requestState = PlacementIDState::Idle;
    return item.requestState;
}

void VoskMonetizationAdsRequestState::OnBeginRequest(const AdItem& ad) {
    // Overwrites whatever state was there, so check beforehand that the placement is idle.
    _states[ad].requestState = PlacementIDState::Requesting;
}

void VoskMonetizationAdsRequestState::OnFinishRequest(const AdItem& ad, bool success) {
    if (ad.placementId.empty()) return;
    VoskMonetizationAdsRequestItem& item = _states[ad];
    // Some networks load unasked, which must not bring back a placement that was given up.
    if (item.requestState == PlacementIDState::Disable || item.requestState == PlacementIDState::BlackList) return;
    if (success) {
        // Everything but the total goes back to its default, including the state, which becomes
        // idle.
        item = {.totalFailTimes = item.totalFailTimes};
        return;
    }

    ++item.continuousFailedTimes;
    ++item.totalFailTimes;
    item.lastFailTime = Platform::Use<Platform::Clock>().Uptime();
    const int limitInARow = Setting(ad, &SdkConfig::id_max_continous_failure_count, DefaultMaxContinousFailTimes);
    const int limitInAll = Setting(ad, &SdkConfig::id_max_failure_count, DefaultMaxTotalFailTimes);
    // Either limit suffices. With the defaults, five failures in a row end it; a placement that
    // succeeds after every fourth failure never gets there, but its 15th failure in all does.
    const bool giveUp = item.continuousFailedTimes >= limitInARow || item.totalFailTimes >= limitInAll;
    item.requestState = giveUp ? PlacementIDState::Disable : PlacementIDState::CalmDown;
}

void VoskMonetizationAdsRequestState::OnPlayFailed(const AdItem& ad) {
    // Neither State nor OnFinishRequest lifts this again.
    _states[ad].requestState = PlacementIDState::BlackList;
}

int VoskMonetizationAdsRequestState::GetCountsWithRequestState(AdFormat format, PlacementIDState state) const {
    return std::ranges::count_if(_states, [=](const auto& entry) {
        return entry.first.adFormat == format && entry.second.requestState == state;
    });
}

int VoskMonetizationAdsRequestState::GetCountsWithPlatformAndState(AdFormat format, AdPlatform platform,
                                                                   PlacementIDState state) const {
    return std::ranges::count_if(_states, [=](const auto& entry) {
        const auto& [ad, item] = entry;
        return ad.adFormat == format && ad.platform == platform && item.requestState == state;
    });
}

int VoskMonetizationAdsRequestState::Setting(const AdItem& ad, int SdkConfig::*setting, int fallback) const {
    const auto sdks = _sdksConfig.find(ad.adFormat);
    const SdkConfig* config = sdks == _sdksConfig.end() ? nullptr : sdks->second.GetSDKConfig(ad.platform);
    // A missing configuration and a value of zero or less both lead to the fallback.
    return config && config->*setting > 0 ? config->*setting : fallback;
}

}  // namespace VoskUnityAdsHelper

#pragma once

#include <set>

#include "ads/adapters/VoskZuDove.h"
#include "engine/routines/Routine.h"
#include "platform/sdk/ads/VungleSdk.h"

namespace VoskUnityAdsHelper {

/// The adapter of `vungle`: videos and interstitials. It closes an ad whose finish the SDK fails to report, and after
/// that serves nothing more in this run.
class VoskAdVungleTurk : public VoskZuDove {
public:
    VoskAdVungleTurk() : VoskZuDove(AdPlatform::vungle) {}

private:
    bool Serves(AdFormat format) const override { return format != AdFormat::banner; }
    void Init(AdFormat format, const SdkConfig& config) override;
    bool CanExplicitLoad(const AdItem& ad) const override;
    void Load(const AdItem& ad) override;
    bool CanShow(const AdItem& ad) override;
    void Show(const AdItem& ad) override;

    void OnSdkInitialized();
    void OnAdPlayableStateUpdate(const std::string& id, bool playable);
    void OnAdStarted(const std::string& id);
    void OnAdFinished(const std::string& id, Platform::VungleSdk::Result result);
    Engine::Routine CheckWhetherCloseNormally(AdItem ad);

    /// The mediation counts the adapter ready before the SDK is, so loads wait here a second time.
    bool _isSDKInitialized = false;
    std::vector<AdItem> _adNeedLoadBeforeSdkInit;
    std::set<AdItem> _loading;
    std::map<AdFormat, bool> _closedNormally;
    bool _adCloseExceptionHappened = false;
};

}  // namespace VoskUnityAdsHelper

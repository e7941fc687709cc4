#pragma once

#include <string_view>
#include <vector>

#include "ads/config/VoskMonetizationAdsConfigConvert.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VoskUnityAdsDemo {

/// The ad test scene: starts the chosen formats from the files in assets/AdTest/, and plays them. It shares the game's
/// mediation, so a video configuration started here is also the game's for the rest of the run.
class TestAds : public Engine::Component {
public:
    using AdFormat = VoskUnityAdsHelper::AdFormat;

    static constexpr std::string_view SceneName = "AdTestScene";

    void Describe(Engine::Fields& fields) override;

    /// Starts each chosen format, two seconds from now.
    void InitSDK();
    // These two do nothing while the format is not ready.
    static void PlayVideo();
    static void PlayInterstitial();
    static void PlayBanner();
    /// Every later banner is destroyed too, as soon as it is ready.
    void DestroyBanner();

    /// Throws for a file that is missing or is no configuration.
    static VoskUnityAdsHelper::MediationModel GetMonetizationAdsInitializationModel(AdFormat format,
                                                                                    std::string_view configFileName);
    /// Drops the networks that are not chosen, and every placement whose text holds the key of one.
    static void filterVideoAdConfigBaseTestConfig(VoskUnityAdsHelper::VoskTestAnalysisAdsConfig& config);

private:
    void OnStart() override;
    void OnAppPause(bool paused) override;

    void BindButtons();
    void ObserveStatus();
    void ObserveApp();
    Engine::Routine InitializeLater(AdFormat format, std::string_view configFileName);
    static void Leave();

    Engine::Handle<Engine::Button> _initButton;
    Engine::Handle<Engine::Button> _videoButton;
    Engine::Handle<Engine::Button> _interstitialButton;
    Engine::Handle<Engine::Button> _bannerButton;
    Engine::Handle<Engine::Button> _destroyBannerButton;
    Engine::Handle<Engine::Button> _logButton;
    Engine::Handle<Engine::Button> _closeButton;
    Engine::Handle<Engine::Text> _videoState;
    Engine::Handle<Engine::Text> _interstitialState;

    std::vector<Engine::Subscription> _statusObservers;
    bool _hasDestroy = false;
};

}  // namespace VoskUnityAdsDemo

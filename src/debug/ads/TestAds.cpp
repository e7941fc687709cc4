/*
 * Runs a manual test of video, interstitial and banner ads. OnStart wires the buttons, shows the
 * present readiness and logs the app's focus and quit events. The init button then starts one
 * routine for each chosen format, which waits, reads the format's JSON file, drops the networks
 * that TestDemoDebugOptionManager has switched off and hands the resulting model to the format's
 * helper. The helpers answer through the status observers, which update the labels or, once a
 * destroy has been asked for, remove the banner.
 */
#include "debug/ads/TestAds.h"

#include <chrono>
#include <stdexcept>

#include "ads/helpers/VoskBannerAdHelper.h"
#include "ads/helpers/VoskInterstitialHelper.h"
#include "ads/helpers/VoskVideoAdHelper.h"
#include "ads/log/DebugEventLogController.h"
#include "ads/log/DebugEventLogManager.h"
#include "ads/utilities/Masked.h"
#include "debug/ads/TestDemoDebugOptionManager.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/input/Button.h"
#include "engine/core/AppFocus.h"
#include "engine/fields/Json.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"
#include "engine/text/Text.h"
#include "platform/Log.h"

namespace VoskUnityAdsDemo {
namespace {

using namespace VoskUnityAdsHelper;
namespace Log = Platform::Log;

const Engine::Registered<TestAds> registered;

// The placement for every video and interstitial check and play here. The banner calls name none.
constexpr char DemoPlace[] = "demo";
constexpr char DestroyMessage[] = "test force destroy";
constexpr double StartDelaySeconds = 2;

// Bare file names: the loader puts "AdTest/" in front and passes ".json" separately. The spelling
// has to match the asset, "interstital" included.
constexpr std::pair<AdFormat, std::string_view> ConfigFiles[] = {
    {AdFormat::video, "video_ad_demo_config_android_tessaline"},
    {AdFormat::interstitials, "interstital_ad_demo_config_android_tessaline"},
    {AdFormat::banner, "banner_ad_demo_config_android"},
};

/// What a configuration calls each network.
constexpr std::pair<AdPlatform, std::string_view> NetworkKeys[] = {
    {AdPlatform::fb_an, "facebook"},
    {AdPlatform::admob, "admob"},
    {AdPlatform::applovin, "applovin"},
    {AdPlatform::ironsource, "ironsource"},
    {AdPlatform::vungle, "vungle"},
    {AdPlatform::fyber, "fyber"},
    {AdPlatform::unity, "unity"},
    {AdPlatform::chartboost, "chartboost"},
    {AdPlatform::bytedance_union, "bytedance"},
    {AdPlatform::tapjoy, "tapjoy"},
    {AdPlatform::adcolony, "adcolony"},
    {AdPlatform::plix, "plix"},
    {AdPlatform::mintegral, "mintegral"},
};

// Whatever is neither video nor interstitials gets the banner helper, so a new format needs a line
// of its own here.
VoskMonetizationAdsDelegate& HelperOf(AdFormat format) {
    if (format == AdFormat::video) return VoskVideoAdHelper::Instance();
    if (format == AdFormat::interstitials) return VoskInterstitialHelper::Instance();
    return VoskBannerAdHelper::Instance();
}

// The formatter would write a bool in lower case; the labels and the log share this capitalised
// form.
const char* TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace

void TestAds::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("initButton", _initButton);
    fields.Required("videoButton", _videoButton);
    fields.Required("interstitialButton", _interstitialButton);
    fields.Required("bannerButton", _bannerButton);
    fields.Required("destroyBannerButton", _destroyBannerButton);
    fields.Required("logButton", _logButton);
    fields.Required("closeButton", _closeButton);
    fields.Required("videoState", _videoState);
    fields.Required("interstitialState", _interstitialState);
}

void TestAds::OnStart() {
    DebugEventLogManager::Instance().EnableDebugLog();
    BindButtons();
    ObserveStatus();
    ObserveApp();
}

void TestAds::BindButtons() {
    _initButton->OnClick.Subscribe(*this, [this] { InitSDK(); });
    // The static handlers can be passed as they are, while InitSDK and DestroyBanner need the
    // component and so go through a lambda.
    _videoButton->OnClick.Subscribe(*this, PlayVideo);
    _interstitialButton->OnClick.Subscribe(*this, PlayInterstitial);
    _bannerButton->OnClick.Subscribe(*this, PlayBanner);
    _destroyBannerButton->OnClick.Subscribe(*this, [this] { DestroyBanner(); });
    _logButton->OnClick.Subscribe(*this, DebugEventLogController::ShowDebugView);
    _closeButton->OnClick.Subscribe(*this, Leave);
}

void TestAds::ObserveStatus() {
    VoskVideoAdHelper& videos = VoskVideoAdHelper::Instance();
    VoskInterstitialHelper& interstitials = VoskInterstitialHelper::Instance();
    // The helpers are shared with the game and may have an ad ready by now, so the labels start
    // from the current state and do not wait for a report.
    _videoState->SetText(TrueOrFalse(videos.IsVideoReady(DemoPlace)));
    _interstitialState->SetText(TrueOrFalse(interstitials.IsInterstitialReady(DemoPlace)));

    // The callbacks use this component, so their subscriptions are kept in a member and live as
    // long as it does.
    _statusObservers.push_back(videos.AddVideoStatusUpdatingObserver(
        [this](std::string_view /*key*/, bool isReady) { _videoState->SetText(TrueOrFalse(isReady)); }));
    _statusObservers.push_back(interstitials.AddInterstitialStatusUpdatingObserver(
        [this](std::string_view /*key*/, bool isReady) { _interstitialState->SetText(TrueOrFalse(isReady)); }));
    _statusObservers.push_back(VoskBannerAdHelper::Instance().AddBannerStatusUpdatingObserver(
        [this](std::string_view /*key*/, bool /*isReady*/) {
            // A banner goes on screen as it loads, so by this report it no longer counts as ready.
            if (_hasDestroy && VoskBannerAdHelper::Instance().IsBannerShowing()) DestroyBanner();
        }));
}

void TestAds::ObserveApp() {
    Engine::AppFocus::Instance().OnChanged.Subscribe(*this, [this](bool hasFocus) {
        Log::Info("{} OnApplicationFocus {}", GetObject().Name(), TrueOrFalse(hasFocus));
    });
    Engine::World::Current().OnQuit.Subscribe(*this, [this] { Log::Info("{} OnApplicationQuit", GetObject().Name()); });
}

void TestAds::OnAppPause(bool paused) {
    Log::Info("{} OnApplicationPause {}", GetObject().Name(), TrueOrFalse(paused));
}

void TestAds::InitSDK() {
    // The formats are read at the tap, but the networks only when each routine filters its
    // configuration. A network toggled during the delay therefore still counts, and a format
    // toggled then does not.
    for (const auto& [format, file] : ConfigFiles) {
        if (TestDemoDebugOptionManager::Instance().isAdsFormatOn(format)) StartRoutine(InitializeLater(format, file));
    }
}

// The routine outlives the call that starts it, and its frame keeps only the view, not the
// characters. That works because the names in ConfigFiles are string literals; a view of a
// temporary string would dangle after the wait.
Engine::Routine TestAds::InitializeLater(AdFormat format, std::string_view configFileName) {
    using Stopwatch = std::chrono::steady_clock;
    co_await Engine::Seconds(StartDelaySeconds);

    // Reading and converting the file come before the clock starts, so the logged time covers
    // StartWithConfigure alone.
    MediationModel model = GetMonetizationAdsInitializationModel(format, configFileName);
    const Stopwatch::time_point start = Stopwatch::now();
    HelperOf(format).StartWithConfigure(std::move(model));
    // Fractional milliseconds, logged with one decimal: 12.34 appears as 12.3.
    const std::chrono::duration<double, std::milli> elapsed = Stopwatch::now() - start;
    if (format != AdFormat::banner) Log::Info("------> {} init time : {:.1f}", NameOf(format), elapsed.count());
}

MediationModel TestAds::GetMonetizationAdsInitializationModel(AdFormat format, std::string_view configFileName) {
    constexpr int EveryDevice = 100;
    const std::string path = fmt::format("AdTest/{}", configFileName);
    const std::optional<std::string> text = Engine::Assets::Instance().ReadText(path, ".json");
    // InitializeLater calls this after its wait, so a missing file shows up two seconds after the
    // tap and not at the tap itself.
    if (!text) throw std::runtime_error(fmt::format("the ad configuration {} is missing", path));

    auto config = Engine::FromJson<VoskTestAnalysisAdsConfig>(*text);
    // Has to come before the conversion, because it edits the configuration from which the model
    // is built.
    filterVideoAdConfigBaseTestConfig(config);
    MediationModel model = VoskMonetizationAdsConfigConvert::ToInitializationModel(config);
    // Set after the conversion, so it replaces whatever percentage the model came with.
    model.internalEventPercentage = EveryDevice;
    // The mask takes the place of the API keys, which would otherwise be written to the log in
    // full.
    Log::Info("{} Initializtion Model {}", NameOf(format), Engine::ToJson(model.WithApiKeysReplaced(SecretMask)));
    return model;
}

void TestAds::filterVideoAdConfigBaseTestConfig(VoskTestAnalysisAdsConfig& config) {
    // Only networks in this table can be dropped. With none chosen, each of them is.
    for (const auto& [platform, key] : NetworkKeys) {
        if (TestDemoDebugOptionManager::Instance().isPlatformAvailable(platform)) continue;
        // The section may be absent; the placements are filtered even so.
        if (config.sdk_config) config.sdk_config->RemoveSDKConfig(platform);
        // Matches the key anywhere in the name. With admob switched off, "demo_admob_1" goes and
        // "demo_unity_1" stays, and a placement that names two networks goes as soon as either is
        // off.
        std::erase_if(config.placement_config.global,
                      [key = key](const std::string& placement) { return placement.find(key) != std::string::npos; });
    }
}

void TestAds::PlayVideo() {
    VoskVideoAdHelper& videos = VoskVideoAdHelper::Instance();
    // Asked again at the tap, since the label only shows the last report.
    if (videos.IsVideoReady(DemoPlace)) videos.PlayVideo(DemoPlace);
}

void TestAds::PlayInterstitial() {
    VoskInterstitialHelper& interstitials = VoskInterstitialHelper::Instance();
    if (interstitials.IsInterstitialReady(DemoPlace)) interstitials.ShowInterstitial(DemoPlace);
}

void TestAds::PlayBanner() {
    VoskBannerAdHelper::Instance().ShowBanner();
}

void TestAds::DestroyBanner() {
    // Nothing here clears the flag, so a banner requested later with the banner button is also
    // removed by the status observer.
    _hasDestroy = true;
    VoskBannerAdHelper::Instance().DestroyBanner(DestroyMessage);
}

void TestAds::Leave() {
    // A banner would go on covering the game's bottom bar.
    VoskBannerAdHelper& banners = VoskBannerAdHelper::Instance();
    // The helper is not part of this scene, so unloading the scene would not take the banner away.
    if (banners.IsBannerShowing()) banners.DestroyBanner(DestroyMessage);
    Engine::World::Current().UnloadScene(SceneName);
}

}  // namespace VoskUnityAdsDemo

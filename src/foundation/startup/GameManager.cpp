/*
 * Runs the game from start-up through saving to restart, as coroutines on the main thread. OnStart
 * launches SetupGame, which loads the save on a worker while the login runs, waits for both and
 * then builds the screens. Once _isInitialized is set, OnFrame saves at intervals, and a pause
 * saves too. Coming back from a pause either resumes play or runs RestartGame, which logs in again
 * and rebuilds the screens but keeps the loaded record. The worker reports through _loadedSave and
 * _lastWrittenSave, which routines here poll once a frame.
 */
#include "foundation/startup/GameManager.h"

#include <algorithm>
#include <stdexcept>

#include "ads/AdsMediationService.h"
#include "ads/purchases/IAPHelper.h"
#include "backend/client/Client.h"
#include "backend/config/VoskConfigCache.h"
#include "backend/network/VoskAPIBaseHelper.h"
#include "backend/tracking/KorbEventTrackHelper.h"
#include "backend/tracking/TrackService.h"
#include "backend/user/VoskUserInfoCache.h"
#include "debug/DebugManager.h"
#include "economy/BusinessService.h"
#include "economy/notices/GameNotify.h"
#include "engine/canvas/sprites/AtlasPages.h"
#include "engine/canvas/sprites/GreySprites.h"
#include "engine/core/Time.h"
#include "engine/media/AudioClip.h"
#include "engine/scene/ComponentTypes.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/records/UserData.h"
#include "foundation/save/BasicBackgroundWorker.h"
#include "foundation/save/DataStore.h"
#include "foundation/startup/AppConfig.h"
#include "foundation/tables/DataManager.h"
#include "foundation/time/TimerService.h"
#include "guide/GuideService.h"
#include "hud/GameUI.h"
#include "platform/AppInfo.h"
#include "platform/Fatal.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/time/Clock.h"
#include "ui/audio/AudioService.h"
#include "ui/video/VideoManager.h"

namespace Velmora {
namespace {

using Engine::NextFrame;
using Engine::Routine;
using Engine::World;

const Engine::Registered<GameManager> registered;

constexpr const char* LoadingScene = "LoadingScene";
constexpr double SecondsBetweenSaves = 3;
constexpr double SecondsBetweenPlayTimeChecks = 10;

DateTime Now() {
    return TimerService::Instance().UtcNow();
}

const VoskClient::VoskRemoteConfig& RemoteConfig() {
    return VoskClient::VoskConfigCache::Instance().RemoteConfig();
}

/// Adds this frame to `elapsed`, and says whether that completes an interval. The remainder carries over.
bool CompletesInterval(double& elapsed, double interval) {
    // With an interval of 3, 2.99 plus a frame of 0.02 gives true and leaves 0.01. A frame of 7
    // seconds counts once and leaves 4, so the next frame completes another.
    elapsed += Engine::Time::Delta();
    if (elapsed < interval) return false;
    elapsed -= interval;
    return true;
}

/// The pictures of the new screens are decoded on other threads, and the loading screen stays until they are drawn.
Routine UnloadLoadingScene() {
    while (Engine::AtlasPages::Instance().IsAnyPreloading() || Engine::GreySprites::Instance().IsMaking()) {
        co_await NextFrame();
    }
    // Its objects go at the end of this frame, before it is drawn.
    World::Current().UnloadScene(LoadingScene);
}

}  // namespace

UserData& Player() {
    return GameManager::Instance().GetUserData();
}

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

UserData& GameManager::GetUserData() const {
    // Holds until TakeLoadedSave has run, so code that calls Player() too early stops here and not
    // on a null pointer.
    if (!_userData) throw std::logic_error("the save is not loaded yet");
    return *_userData;
}

void GameManager::SetUserData(std::unique_ptr<UserData> userData) {
    _userData = std::move(userData);
}

void GameManager::BlockRebuildScreens(bool isBlock) {
    if (_gameUI) _gameUI->BlockRebuild(isBlock);
}

Routine GameManager::LoadSceneAdditive(std::string sceneName) {
    World::Current().LoadScene(sceneName);
    co_await NextFrame();
}

// Start-up

void GameManager::OnCreate() {
    // A restart loads the loading scene again, and with it a second one of these.
    if (&Instance() != this) {
        SetActive(false);
        GetObject().Destroy();
        return;
    }
    APIConfig();
    // The loading scene is unloaded later, and this object must not go with it.
    GetObject().SetParent(World::Current().Persistent());
    World::Current().OnQuit.Subscribe(*this, [this] { OnQuit(); });
}

void GameManager::APIConfig() {
    const std::string& url =
        DebugManager::Instance().IsDevServer() ? AppConfig::DevDomain() : AppConfig::ProductionDomain();
    VoskUnityNetwork::VoskAPIBaseHelper::ConfigAPIBaseInfo({url, url, std::string(AppConfig::ClientName)});
}

void GameManager::OnStart() {
    _loading = StartRoutine(OrStopTheGame(SetupGame()));
}

/// A game that is half set up must neither wait behind the loading screen for ever nor be saved.
Routine GameManager::OrStopTheGame(Routine loading) {
    try {
        co_await loading;
    } catch (const std::exception& failure) {
        // OnFrame, OnAppPause and SaveUserData all turn back when this is false, so no further
        // save is queued.
        _isInitialized = false;
        SetHurrying(false);
        Platform::Fatal::Report(failure.what());
    }
}

Routine GameManager::SetupGame() {
    StartupCrashReporter();
    TrackService::Instance().Setup();

    _playTime.Load();
    Login();
    _backgroundWorker = std::make_unique<BasicBackgroundWorker>();
    PrepareUserDataInWorkerThread();
    Engine::AudioClip::PreloadAll();
    DataManager::Instance().Initialize(EventTheme::MainMap);
    VideoManager::Instance().Initialize();
    do {
        co_await NextFrame();
    } while (!_loadedSave.finished);
    TakeLoadedSave();
    while (!_finishedLogin || !VideoManager::Instance().FinishedVideoInitialize()) co_await NextFrame();
    SetHurrying(true);

    // Needs both the record and the login's answer, hence its place after both waits. It also sets
    // _isInitialized, so saving starts while the screens are still to be built.
    OnUserDataOrLoginResponse();
    AudioService::Instance().Initialize();
    GuideService::Instance().InitGuideData();
    GameNotify::Instance().Setup();
    ObjectPool::CreateStartupPools();

    co_await LoadSceneAdditive("MainScene");
    _gameUI = std::make_unique<GameUI>();
    _gameUI->RegisterEvents();
    co_await _gameUI->RebuildScreens();
    SetHurrying(false);
    co_await UnloadLoadingScene();
}

void GameManager::StartupCrashReporter() {
    auto& reporter = Platform::Use<Platform::CrashReporter>();
    reporter.SetDebugMode(Platform::Use<Platform::AppInfo>().isDevelopmentBuild);
    reporter.Initialize(Platform::Use<Platform::Settings>().Text("crash_reports.app_id"));
    reporter.EnableExceptionHandler();
}

void GameManager::Login() {
    _finishedLogin = false;
    const TimeSpan askedAt = Platform::Use<Platform::Clock>().Uptime();
    const auto signedIn = [this, askedAt](const VoskClient::LoginAPOutput& result) {
        // An answer judged stale is dropped before it can set the server time, and a new login
        // with its own askedAt replaces it.
        if (TimerService::IsStaleAnswer(askedAt)) return Login();
        TimerService::Instance().RefreshServerTime(result.utc_time);
        if (result.user && result.user->ut) TrackService::Instance().SetUserType(*result.user->ut);
        HandleDebugMode();
        _finishedLogin = true;
        onLoginResponse.Raise(true);
    };
    // _finishedLogin stays false here, so SetupGame and RestartGame keep waiting until a login
    // succeeds.
    const auto failed = [this](const VoskUnityNetwork::NetworkError& /*error*/) { onLoginResponse.Raise(false); };
    VoskClient::Client::Login(Engine::WhileAlive(*this, signedIn), Engine::WhileAlive(*this, failed));
}

void GameManager::HandleDebugMode() {
    DebugManager::Instance().SetIsDebug(RemoteConfig().misc_config.dev_config.enable_debug_scene);
    using Platform::Log::Level;
    Platform::Log::SetFilter(DebugManager::Instance().IsDebug() ? Level::Info : Level::Warning);
}

void GameManager::PrepareUserDataInWorkerThread() {
    // Both references are taken here, on the main thread, so the worker neither looks up the
    // singleton nor goes through `this`.
    _backgroundWorker->EnqueueWork([&store = DataStore::Instance(), &loaded = _loadedSave] {
        store.LoadAsync([&loaded](std::optional<ActionException> error, std::unique_ptr<UserData> userData) {
            loaded.error = std::move(error);
            loaded.userData = std::move(userData);
            // Set last, because the main thread takes the other two once it sees this.
            loaded.finished = true;
        });
    });
}

void GameManager::TakeLoadedSave() {
    const std::optional<ActionException>& error = _loadedSave.error;
    // A missing file just means a new game. An unreadable one has to be moved before the new
    // record can be saved over it; if the move throws, OrStopTheGame ends the start and no save is
    // queued.
    if (error && !error->IsMissingSave()) DataStore::Instance().SetAsideUnreadableSave(*error);
    SetUserData(error ? std::make_unique<UserData>() : std::move(_loadedSave.userData));
}

void GameManager::OnUserDataOrLoginResponse() {
    RecordLaunch();
    UserVariedData& permanent = _userData->PermanentUserData;
    // SaveUserData refuses until _isInitialized is set further down, and this method never
    // suspends, so the starting cash and the cleared IsFirstStart reach the file in the same save.
    if (permanent.IsFirstStart()) {
        permanent.Cash.Edit().Add(DataManager::StartingCash);
        TrackService::Instance().StartLevel("business_1");
    }
    _userData->FeatureSwitcher.IsSpeedUpUnlocked = true;

    TrackService& tracking = TrackService::Instance();
    tracking.ConfigUserId(VoskClient::VoskUserInfoCache::Instance().UserId());
    tracking.ConfigHighVideoPlacementIds(RemoteConfig().ads_display_config.high_value_video_placement_ids);
    tracking.LogAppLaunch();
    BusinessService::Instance().Initialize();
    InitializeIap();
    KorbEventTrackHelper::Get("app_launch").From("origin").Send();

    _playTime.BeginSpan(Now());
    _isInitialized = true;
    permanent.IsFirstStart = false;
}

void GameManager::RecordLaunch() {
    const std::string& running = Platform::Use<Platform::AppInfo>().version;
    const std::string previous = _userData->AppVersion();
    // A record last run under 1.4 and now under 1.5 counts as an upgrade. An empty previous
    // version does not.
    _appInfo = {.IsUpgradeInstallationUser = !previous.empty() && previous != running, .LastAppVersion = previous};
    _userData->AppVersion = running;
    _userData->LaunchTimes += 1;
}

void GameManager::InitializeIap() {
    const auto& config = VoskClient::VoskConfigCache::Instance().RemoteConfig().iap_config;
    std::vector<IAPHelper::IapItem> items;
    items.reserve(config.consumable_product_id_list.size());
    for (const std::string& id : config.consumable_product_id_list) items.push_back({.ProductId = id});
    IAPHelper::Instance().InitializeIap(items);
}

void GameManager::OnLateFrame() {
    if (_hurrying) {
        World::Current().HurryNextFrame();
    } else {
        // SetHurrying(false) only clears the flag; the late frame after it ends these calls here.
        SetWantsLateFrames(false);
    }
}

void GameManager::SetHurrying(bool hurrying) {
    _hurrying = hurrying;
    if (hurrying) SetWantsLateFrames(true);
}

// Saving and play time

void GameManager::OnFrame() {
    if (!_isInitialized) return;
    if (CompletesInterval(_saveLocalIntervalTime, SecondsBetweenSaves)) SaveUserData();
    if (CompletesInterval(_uploadGamePlayIntervalTime, SecondsBetweenPlayTimeChecks) && _playTime.TakeReport(Now())) {
        KorbEventTrackHelper::Get("game_play_time").PlayTimePer3Minutes().Send();
    }
}

void GameManager::SaveUserData() {
    // The dirty test stands here as well as in DataStore::Save, because writing the stamp marks
    // the store dirty itself. Without it every interval would write the file.
    if (!_isInitialized || !_backgroundWorker || !DataStore::Instance().IsDirty()) return;
    // The stamp rises whatever the device's clock does: GrantLedger tells by it which purchases a save holds.
    _userData->LastStoreTimestamp = std::max(TimeUtils::GetTimestamp(), _userData->LastStoreTimestamp() + 1);
    // The callback runs on the worker. Numbers rise in the order of the queue, and a failed save
    // leaves _lastWrittenSave at the last one that succeeded.
    DataStore::Instance().Save(*_userData, *_backgroundWorker, [this, save = ++_lastQueuedSave](const auto& error) {
        if (!error) _lastWrittenSave = save;
    });
}

void GameManager::SaveUserDataThen(std::function<void()> onSaved) {
    // If save 4 was the last one queued, this waits for 5, the number that SaveUserData hands out
    // below. Should 5 fail, the store is dirty again and 6 serves as well, since it is made later
    // from the same record.
    StartRoutine(CallOnceWritten(_lastQueuedSave + 1, std::move(onSaved)));
    // Without this an unchanged record would be skipped, and onSaved would wait for some later
    // change.
    DataStore::Instance().SetIsDirty(true);
    SaveUserData();
}

// Polling once a frame makes onSaved run on the main thread and not on the worker.
Routine GameManager::CallOnceWritten(std::int64_t save, std::function<void()> onSaved) {
    while (_lastWrittenSave < save) co_await NextFrame();
    onSaved();
}

std::int64_t GameManager::GamePlayTimeInMinutes() const {
    return _playTime.Minutes(Now());
}

void GameManager::OnQuit() {
    // An orderly exit has paused first. Should that save have failed, this is one more try.
    if (World::Current().IsPaused()) SaveUserData();
    // The worker finishes here, while the store that it writes through is still alive.
    _backgroundWorker.reset();
}

// Pause, resume and restart

void GameManager::OnAppPause(bool paused) {
    if (!_isInitialized) return;
    if (paused) {
        EnterBackground();
    } else {
        ReturnFromBackground();
    }
}

void GameManager::EnterBackground() {
    // During a restart the record of the earlier pause has to stand, as that time away is yet to be paid.
    if (!_inRestartGame) onApplicationPause.Raise(true);
    // Comes after the event, so that whatever its listeners write to the records is in this save.
    SaveUserData();
    _playTime.EndSpan(Now());
}

void GameManager::ReturnFromBackground() {
    TrackService::Instance().LogAppLaunch();
    if (!AdsMediationService::Instance().IsShowingAd()) {
        KorbEventTrackHelper::Get("app_launch").From("background").Send();
    }
    if (_inRestartGame) return;

    if (TimerService::Instance().IsVaildPauseDuration()) {
        onApplicationPause.Raise(false);
        _playTime.BeginSpan(Now());
    } else {
        // _loading is read before it is overwritten, so RestartGame gets the handle of the earlier
        // routine and does not wait for itself.
        _loading = StartRoutine(OrStopTheGame(RestartGame(_loading)));
    }
}

// _gameUI is null until the earlier loading has got past MainScene, and this routine uses it
// unchecked, so the wait for that loading must come before anything touches the screens.
Routine GameManager::RestartGame(Engine::RoutineHandle earlierLoading) {
    _inRestartGame = true;
    TimerService::Instance().CancelAllTimerTask();
    // The app may have been left while its screens were still being built.
    while (earlierLoading.IsRunning()) co_await NextFrame();
    co_await LoadSceneAdditive(LoadingScene);

    // Login clears _finishedLogin before it asks, so the wait below is for this answer and not for
    // the one from start-up.
    Login();
    while (!_finishedLogin) co_await NextFrame();
    SetHurrying(true);

    // Left set through the login wait, so that pausing and returning in that time does not raise
    // onApplicationPause or start a second restart.
    _inRestartGame = false;
    _playTime.BeginSpan(Now());
    _userData->SetContentMode(UserData::Content::Permanent);
    _gameUI->CleanScreens();
    // The old screens are gone and the new ones not yet built, so the listeners run between the
    // two.
    onRestart.Raise();
    co_await _gameUI->RebuildScreens();
    SetHurrying(false);
    co_await UnloadLoadingScene();
}

}  // namespace Velmora

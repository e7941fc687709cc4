#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/MonoSingleton.h"
#include "foundation/save/ActionException.h"
#include "foundation/startup/PlayTime.h"

namespace Velmora {

class BasicBackgroundWorker;
class GameUI;
class UserData;

/// The root of the running game. It brings the game up in a fixed order, owns the player's state and keeps it saved,
/// and decides on each return from the background whether play goes on in place or restarts from the loading screen.
class GameManager : public Engine::MonoSingleton<GameManager> {
public:
    /// What the save said of the launch before this one.
    struct AppInfo {
        bool IsUpgradeInstallationUser = false;
        /// Empty on a first install.
        std::string LastAppVersion;
    };

    GameManager();
    ~GameManager() override;

    /// The result of every login attempt.
    Engine::Event<bool> onLoginResponse;
    /// True on going to the background, false on a return that needs no restart. The game clock hears it first.
    Engine::Event<bool> onApplicationPause;
    /// A restart's stand-in for `onApplicationPause(false)`. Every timer was cancelled when the player came back; now
    /// the login has set the clock and the old screens are closed. Handlers pay the time away and schedule their timers
    /// again, and then the new screens are built.
    Engine::Event<> onRestart;

    /// Throws std::logic_error until the save is loaded. `Player()` is short for it.
    UserData& GetUserData() const;
    bool HasUserData() const { return _userData != nullptr; }
    void SetUserData(std::unique_ptr<UserData> userData);
    /// Queues a save, if anything has changed.
    void SaveUserData();
    /// Saves now, and calls back in a later frame once the state as it stands is in the file, however many tries that
    /// takes. If the game ends first, it never calls back.
    void SaveUserDataThen(std::function<void()> onSaved);

    /// Whether the save is loaded and the economy is running.
    bool IsInitialized() const { return _isInitialized; }
    /// Whether start-up or a restart is still under way, behind the loading screen.
    bool IsLoading() const { return !_isInitialized || _loading.IsRunning(); }
    const AppInfo& AppLaunchInfo() const { return _appInfo; }

    /// Rounded to the nearest minute.
    std::int64_t GamePlayTimeInMinutes() const;
    /// The minutes of the last play-time report.
    std::int64_t UploadPlayTime() const { return _playTime.ReportedMinutes(); }

    /// One attempt. Nothing retries by itself: the loading screen offers that.
    void Login();
    /// Applies the remote configuration's debug switch, and with it the log's filter.
    void HandleDebugMode();
    /// Points the backend client at the production or the development server.
    static void APIConfig();
    /// Holds back, or releases, the rebuild of the screens that a prestige reset asks for.
    void BlockRebuildScreens(bool isBlock);

    /// Ends once the scene's components have had their first frame.
    static Engine::Routine LoadSceneAdditive(std::string sceneName);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;

private:
    /// The worker's answer to the load. The main thread touches the rest only after it has seen `finished`.
    struct LoadedSave {
        std::unique_ptr<UserData> userData;
        std::optional<ActionException> error;
        std::atomic<bool> finished = false;
    };

    void OnFrame() override;
    /// Only while hurrying.
    void OnLateFrame() override;
    void SetHurrying(bool hurrying);

    Engine::Routine OrStopTheGame(Engine::Routine loading);
    Engine::Routine SetupGame();
    void StartupCrashReporter();
    void PrepareUserDataInWorkerThread();
    void TakeLoadedSave();
    void OnUserDataOrLoginResponse();
    void RecordLaunch();
    void InitializeIap();

    void EnterBackground();
    void ReturnFromBackground();
    Engine::Routine RestartGame(Engine::RoutineHandle earlierLoading);
    Engine::Routine CallOnceWritten(std::int64_t save, std::function<void()> onSaved);
    void OnQuit();

    std::unique_ptr<UserData> _userData;
    std::unique_ptr<GameUI> _gameUI;
    LoadedSave _loadedSave;
    /// Saves are numbered from 1. The worker sets the second.
    std::int64_t _lastQueuedSave = 0;
    std::atomic<std::int64_t> _lastWrittenSave = 0;
    std::unique_ptr<BasicBackgroundWorker> _backgroundWorker;
    AppInfo _appInfo;
    PlayTime _playTime;
    /// Start-up, or the latest restart.
    Engine::RoutineHandle _loading;
    double _saveLocalIntervalTime = 0;
    double _uploadGamePlayIntervalTime = 0;
    bool _isInitialized = false;
    bool _finishedLogin = false;
    /// While the loading moves on from frame to frame and waits for nothing else, the frames come at once.
    bool _hurrying = false;
    /// From the return that calls for a restart until its login. The player still counts as away.
    bool _inRestartGame = false;
};

}  // namespace Velmora

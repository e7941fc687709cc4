#pragma once

#include "engine/text/Text.h"

namespace Velmora {

class ProgressBar;
class UIToastDialog;

/// The screen of "LoadingScene". It shows progress while the game starts or restarts, and is the only place from which
/// a failed login is tried again.
class LaunchDialog : public Engine::Component {
public:
    enum class LaunchState { Loading = 0, Failed = 1, Successful = 2 };

    void Describe(Engine::Fields& fields) override;

    LaunchState State() const { return _launchState; }

private:
    void OnCreate() override;
    void OnStart() override;

    Engine::Routine GameLoading();
    void UpdateLoadingImpresstion(float progress);
    void OnLoginResponse(bool success);
    void Retry();

    Engine::Handle<Engine::Text> _loadingProgressLabel;
    Engine::Handle<ProgressBar> _loadingProgressBar;
    Engine::Handle<UIToastDialog> _errorDialog;
    LaunchState _launchState = LaunchState::Loading;
};

}  // namespace Velmora

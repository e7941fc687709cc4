#include "ui/launch/LaunchDialog.h"

#include "dialogs/notices/UIToastDialog.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentTypes.h"
#include "foundation/numbers/NumberText.h"
#include "foundation/startup/GameManager.h"
#include "ui/indicators/ProgressBar.h"
#include "ui/settings/text/UILocalizationSettings.h"

namespace Velmora {
namespace {

const Engine::Registered<LaunchDialog> registered;

constexpr float AsGoodAsFull = 0.99F;

}  // namespace

void LaunchDialog::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("loadingProgressLabel", _loadingProgressLabel);
    fields.Required("loadingProgressBar", _loadingProgressBar);
    fields.Required("errorDialog", _errorDialog);
}

/// It listens before GameManager starts, as a login can fail at once.
void LaunchDialog::OnCreate() {
    _errorDialog->SetActive(false);
    GameManager::Instance().onLoginResponse.Subscribe(*this, [this](bool success) { OnLoginResponse(success); });
}

void LaunchDialog::OnStart() {
    StartRoutine(GameLoading());
}

/// Nobody knows how long the login will take, so the bar covers a share of what is left each second.
Engine::Routine LaunchDialog::GameLoading() {
    float progress = 0;
    while (progress < AsGoodAsFull && _launchState == LaunchState::Loading) {
        progress = Engine::Lerp(progress, 1, Engine::Clamp01(Engine::Time::Delta()));
        UpdateLoadingImpresstion(progress);
        co_await Engine::NextFrame();
    }
    UpdateLoadingImpresstion(1);
}

void LaunchDialog::UpdateLoadingImpresstion(float progress) {
    _loadingProgressLabel->SetText(FormatText("{0:0%}", progress));
    _loadingProgressBar->SetProgress(progress, false);
}

void LaunchDialog::OnLoginResponse(bool success) {
    _launchState = success ? LaunchState::Successful : LaunchState::Failed;
    if (success) return;
    _errorDialog->SetActive(true);
    _errorDialog->Setup(EnglishText("title.laucherror"), EnglishText("desc.laucherror"), EnglishText("tip_ok"),
                        Engine::WhileAlive(*this, [this] { Retry(); }));
}

/// The toast goes first, so that a login that fails at once can bring it back.
void LaunchDialog::Retry() {
    _errorDialog->SetActive(false);
    GameManager::Instance().Login();
}

}  // namespace Velmora

/*
 * Counts down on screen while it listens for a video to become available. SetUp stores the places
 * and the listener first, because the status handler uses both, then subscribes and starts
 * CountDown. A true status closes the dialog and tries to play the video, and otherwise the dialog
 * closes itself when the count has run out.
 */
#include "dialogs/bonus/UIAdsLoadingDialog.h"

#include "ads/AdsMediationService.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"

namespace Velmora {
namespace {

const Engine::Registered<UIAdsLoadingDialog> registered;

constexpr int LoadCountDownTime = 5;

}  // namespace

void UIAdsLoadingDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("loadingState", _loadingState);
    fields.Required("loadEndState", _loadEndState);
    fields.Required("timeTMP", _timeTMP);
}

void UIAdsLoadingDialog::SetUp(std::string places, AdListener adListener) {
    _places = std::move(places);
    _adListener = std::move(adListener);
    AdsMediationService::Instance().OnVideoStatusUpdating.Subscribe(
        *this, [this](bool status) { OnAdVideoStatusUpdating(status); });
    StartRoutine(CountDown());
}

Engine::Routine UIAdsLoadingDialog::CountDown() {
    ShowLoading(true);
    // Shows 5 down to 0 with a second for each, so loading lasts six seconds, and the end state
    // adds one more.
    for (int secondsLeft = LoadCountDownTime; secondsLeft >= 0; --secondsLeft) {
        _timeTMP->SetText(std::to_string(secondsLeft));
        co_await Engine::Seconds(1);
    }
    ShowLoading(false);
    co_await Engine::Seconds(1);
    Close();
}

void UIAdsLoadingDialog::ShowLoading(bool isLoading) {
    _loadingState->SetActive(isLoading);
    _loadEndState->SetActive(!isLoading);
}

void UIAdsLoadingDialog::OnAdVideoStatusUpdating(bool status) {
    if (!status) return;
    // Closing first, it does not hear the report that follows the start of its own video.
    Close();
    AdsMediationService& ads = AdsMediationService::Instance();
    // The status names no place, so these places are asked about separately. The listener is moved
    // away and can be handed over only once.
    if (ads.CanShowVideoAd(_places)) ads.ShowVideo(_places, std::move(_adListener));
}

}  // namespace Velmora

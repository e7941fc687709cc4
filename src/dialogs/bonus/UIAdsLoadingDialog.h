#pragma once

#include <string>

#include "ads/AdListener.h"
#include "ui/dialog/DialogBase.h"

namespace Engine {
class Text;
}

namespace Velmora {

/// Waits a few seconds for a video, and plays it if it comes. Otherwise the listener hears nothing.
class UIAdsLoadingDialog : public DialogBase {
public:
    void Describe(Engine::Fields& fields) override;

    void SetUp(std::string places, AdListener adListener);

private:
    Engine::Routine CountDown();
    void ShowLoading(bool isLoading);
    void OnAdVideoStatusUpdating(bool status);

    Engine::Handle<Engine::Object> _loadingState;
    Engine::Handle<Engine::Object> _loadEndState;
    Engine::Handle<Engine::Text> _timeTMP;
    std::string _places;
    AdListener _adListener;
};

}  // namespace Velmora

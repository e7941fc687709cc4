#pragma once

#include <string>

#include "engine/scene/MonoSingleton.h"

namespace VoskUnityAdsHelper {

/// The scene object that the adapters share, for whatever their SDKs need of one.
class UnityAdSDKInitializtionCoordinator : public Engine::MonoSingleton<UnityAdSDKInitializtionCoordinator> {
public:
    /// These last for as long as their owner.
    void AddApplicationPauseHandler(Engine::Tracked& owner, std::function<void(bool paused)> handler);
    void AddApplovinEventsObserver(Engine::Tracked& owner, std::function<void(const std::string& event)> observer);

    /// The callback for the `applovin` SDK's event texts. Any thread may call it.
    std::function<void(std::string)> ApplovinEventReceiver();
    /// Starts the routine after the reports that are already waiting.
    void BeginCoroutine(Engine::Routine routine);
    /// Makes the `ironsource` SDK's event receiver, once.
    void AddIronSourceBridge();

private:
    void OnAppPause(bool paused) override { _appPauseHandlers.Raise(paused); }

    Engine::Event<bool> _appPauseHandlers;
    Engine::Event<const std::string&> _applovinObservers;
    bool _hasIronSourceBridge = false;
};

}  // namespace VoskUnityAdsHelper

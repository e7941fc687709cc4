/*
 * Gives the ad adapters one shared scene object through which application pauses, SDK event texts
 * and routines pass, with each pause or text raised to the owners that subscribed.
 */
#include "ads/adapters/UnityAdSDKInitializtionCoordinator.h"

#include "ads/utilities/VoskUnityAdsMainThreadDispatcher.h"
#include "platform/Service.h"
#include "platform/sdk/ads/IronSourceSdk.h"

namespace VoskUnityAdsHelper {

void UnityAdSDKInitializtionCoordinator::AddApplicationPauseHandler(Engine::Tracked& owner,
                                                                    std::function<void(bool)> handler) {
    _appPauseHandlers.Subscribe(owner, std::move(handler));
}

void UnityAdSDKInitializtionCoordinator::AddApplovinEventsObserver(Engine::Tracked& owner,
                                                                   std::function<void(const std::string&)> observer) {
    _applovinObservers.Subscribe(owner, std::move(observer));
}

std::function<void(std::string)> UnityAdSDKInitializtionCoordinator::ApplovinEventReceiver() {
    // The hop to the main thread comes first, so observers run there whatever thread the SDK calls
    // from.
    return OnMainThread(*this, [this](const std::string& event) { _applovinObservers.Raise(event); });
}

void UnityAdSDKInitializtionCoordinator::BeginCoroutine(Engine::Routine routine) {
    VoskUnityAdsMainThreadDispatcher::Enqueue(std::move(routine));
}

void UnityAdSDKInitializtionCoordinator::AddIronSourceBridge() {
    // The exchange sets the flag and yields its old value, so a second call returns before it
    // makes another child.
    if (std::exchange(_hasIronSourceBridge, true)) return;
    const Engine::Object& receiver = Engine::World::Current().Persistent().CreateChild("IronSourceEvents");
    Platform::Use<Platform::IronSourceSdk>().SetEventReceiver(receiver.Name());
}

}  // namespace VoskUnityAdsHelper

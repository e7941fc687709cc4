/*
 * Keeps at most one debug view open by looking for it in the current world instead of storing a
 * pointer, so a view that was destroyed elsewhere leaves nothing stale behind.
 */
#include "ads/log/DebugEventLogController.h"

#include "ads/log/DebugEventLogManager.h"
#include "ads/log/DebugEventLogView.h"
#include "engine/assets/Prefab.h"
#include "engine/scene/World.h"

namespace VoskUnityAdsHelper::DebugEventLogController {
namespace {

DebugEventLogView* OpenView() {
    return Engine::World::Current().FindComponent<DebugEventLogView>();
}

}  // namespace

void ShowDebugView() {
    // A second call while the view is open changes nothing.
    if (OpenView()) return;
    DebugEventLogManager::Instance().EnableDebugLog();
    const Engine::Prefab prefab("Prefabs/Ads/DebugEventLogView");
    // The view is placed under the world's persistent object, not among the ordinary scene
    // content.
    prefab.Instantiate(Engine::World::Current().Persistent()).SetName("DebugEventLogView");
}

void DismissDebugView() {
    // Without an open view there is nothing to destroy, so a repeated dismissal does no harm.
    if (DebugEventLogView* view = OpenView()) view->GetObject().Destroy();
}

void ProvidePrettyPrintMonetizationAdsConfigJson(AdFormat format, std::string json) {
    DebugEventLogManager::Instance().SetAdConfigWithPrettyPrintJson(format, std::move(json));
}

}  // namespace VoskUnityAdsHelper::DebugEventLogController

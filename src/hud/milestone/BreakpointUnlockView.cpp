/*
 * Shows a banner when a business reaches a milestone, and merges milestones that come almost
 * together into one banner. Setup subscribes to the tracks and sets the height, and
 * OnBreakpointReached then feeds the banner held in _effectScript. While that handle is set the
 * merge window is open; CloseMergeWindow clears it.
 */
#include "hud/milestone/BreakpointUnlockView.h"

#include "economy/BusinessService.h"
#include "economy/business/Breakpoint.h"
#include "economy/business/Business.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/ComponentTypes.h"
#include "hud/milestone/UIBreakpointBonusEffect.h"
#include "hud/play/UIPlayScreenDialog.h"
#include "platform/Log.h"
#include "ui/audio/AudioService.h"
#include "ui/dialog/UIManager.h"
#include "ui/services/DialogUtils.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/look/PrefabSetting.h"
#include "ui/settings/sound/AudioSetting.h"

namespace Velmora {
namespace {

const Engine::Registered<BreakpointUnlockView> registered;

/// The merge window, in seconds.
constexpr double BREAK_POINT_INTERVAL = 0.01;
constexpr float BelowTaskBar = -372;
constexpr float WithoutTaskBar = -224;

}  // namespace

void BreakpointUnlockView::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("effectRoot", _effectRoot);
}

void BreakpointUnlockView::Setup() {
    RegisterEvents();
    AdjustTopPadding();
}

void BreakpointUnlockView::RegisterEvents() {
    // Setup may run again, and without this a milestone would be reported twice.
    UnregisterEvents();
    for (const auto& business : BusinessService::Instance().AllBusinesses()) ListenToTrack(business->BusinessId());
    // The track for all businesses together has an id of its own and is not in the list above.
    ListenToTrack(AllBusinessesId);
}

void BreakpointUnlockView::ListenToTrack(int businessId) {
    const auto track = BusinessService::Instance().FindBreakpointById(businessId);
    if (!track) {
        Platform::Log::Error("breakpoint id {} no exist ", businessId);
        return;
    }
    track->OnBreakpointReached.Subscribe(
        *this, [this](Breakpoint&, const BreakpointConfig& config) { OnBreakpointReached(config); });
}

void BreakpointUnlockView::AdjustTopPadding() {
    AnimateAdjustTopPadding(DialogUtils::HasCompleteAllMainTask() ? 1 : 0);
}

// Zero is the place below the task bar and 1 the place without it, so 0.5 gives -298. Values
// outside that range are clamped.
void BreakpointUnlockView::AnimateAdjustTopPadding(float t) {
    Transform().SetAnchoredPosition({0, Engine::Lerp(BelowTaskBar, WithoutTaskBar, Engine::Clamp01(t))});
}

// The first milestone spawns a banner, and later ones only call Setup on it while the window is
// open. The window starts afresh with each: milestones at 0, 0.008 and 0.016 seconds share one
// banner, though the last comes more than 0.01 after the first.
void BreakpointUnlockView::OnBreakpointReached(const BreakpointConfig& config) {
    if (!_effectScript) SpawnBanner();
    _effectScript->Setup(config);
    // Without the stop, the earlier timer would close the window too soon.
    _checkCoroutine.Stop();
    _checkCoroutine = StartRoutine(CloseMergeWindow());

    if (auto* playScreen = UIManager::Instance().GetDialog<UIPlayScreenDialog>()) {
        playScreen->PlayBreakpointLightAnim(config.InfluenceBusinessId);
    }
}

// The older banners are hidden before the new one becomes a child of the same root, so it is not
// hidden with them.
void BreakpointUnlockView::SpawnBanner() {
    // The older banners leave in their own time, unseen.
    for (const auto& older : _effectRoot->Children()) older->GetOrAddComponent<Engine::CanvasGroup>().SetAlpha(0);
    const Engine::Prefab& banner = ViewSettings().GetPrefabSetting().BreakpointEffectPrefab;
    _effectScript = banner.Instantiate<UIBreakpointBonusEffect>(*_effectRoot);
    _effectScript->Play();
    AudioService::Instance().PlayOneShot(ViewSettings().GetAudioSetting().AchieveClip, 1);
}

// Only lets go of the banner, which stays on screen; the next milestone will spawn a new one.
Engine::Routine BreakpointUnlockView::CloseMergeWindow() {
    co_await Engine::Seconds(BREAK_POINT_INTERVAL);
    _effectScript = nullptr;
}

}  // namespace Velmora

#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

class UIBreakpointBonusEffect;
struct BreakpointConfig;

/// The HUD's place for milestone banners. Milestones that are reached together share one banner, which shows the last.
class BreakpointUnlockView : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Both of the next two.
    void Setup();
    /// Listens to every milestone track, until it is destroyed.
    void RegisterEvents();
    /// Goes below the main-task bar, or to the bar's place once every task is done.
    void AdjustTopPadding();
    /// From 0, below the main-task bar, to 1, in its place.
    void AnimateAdjustTopPadding(float t);
    void UnregisterEvents() { StopListening(); }

private:
    void ListenToTrack(int businessId);
    void OnBreakpointReached(const BreakpointConfig& config);
    void SpawnBanner();
    Engine::Routine CloseMergeWindow();

    Engine::Handle<Engine::Object> _effectRoot;

    /// The banner that a further milestone would share.
    Engine::Handle<UIBreakpointBonusEffect> _effectScript;
    Engine::RoutineHandle _checkCoroutine;
};

}  // namespace Velmora

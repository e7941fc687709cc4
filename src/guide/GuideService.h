#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/MonoSingleton.h"
#include "guide/graph/GuideContext.h"

namespace Velmora {

class Business;
class GuideNodeGraph;

/// Runs the tutorials, one at a time: it turns game events into trigger checks, starts the first tutorial that fires
/// and may start, keeps retrying those that fired but had to wait, and records those that are over.
class GuideService : public Engine::MonoSingleton<GuideService> {
public:
    static constexpr std::string_view GuideConfigPath = "GuideConfigs";
    /// Seconds between two retries.
    static constexpr float CACHE_GUIDE_CHECK_TIME = 0.5F;

    // Both carry the tutorial's id. The second comes once it is recorded as finished.
    Engine::Event<int> OnShowGuide;
    Engine::Event<int> OnCloseGuide;

    /// Loads the tutorials, in the order of their file names. Throws `FieldError` with file and line.
    void InitGuideData();
    /// After each build of the screens, as a prestige reset replaces the businesses.
    void RegisterEventCallback();
    /// Before the screens are cleaned. A tutorial that this cuts short goes back to its first step.
    void UnRegisterEventCallback();

    // What the screens report.
    void OnEnterScreen() { CheckGuide(GuideTriggerEnterGameContextData{}); }
    void CheckDialogTabOpen(DialogTabEnum tab) { CheckGuide(GuideTriggerOpenTabDialogContextData{tab}); }
    void TryCheckCashExpressUnlockGuide() { CheckGuide(GuideTriggerCashExpressRewardAnimationFinishedContextData{}); }
    void TryCheckBreakpointGuide() { CheckGuide(GuideTriggerBreakpointContextData{}); }
    void OnGoldTicketChanged(int /*num*/) { CheckGuide(GuideTriggerGoldTicketsEnoughContextData{}); }

    /// Whether the overlay is open.
    bool InGuide() const;
    bool IsInGuide(int guideId) const;
    bool IsFinished(int guideId) const;

    /// While it is off no tutorial starts.
    bool GuideSwitch() const { return _guideSwitch; }
    void SetGuideSwitch(bool on) { _guideSwitch = on; }

    /// Closes the overlay, records the tutorial, and starts one that was waiting for it.
    void OnGuideEnd(GuideNodeGraph& graph);
    /// Records the tutorial as finished. If it is running, it runs on.
    void ForceFinishGuide(int guideId);
    void CloseGuide();

private:
    using Graphs = std::vector<std::shared_ptr<GuideNodeGraph>>;

    void OnFrame() override;

    void ListenTo(Business& business);
    void OnCashChanged();
    /// True when it started a tutorial.
    bool CheckGuide(const GuideContext& context);
    void TryCheckCacheChecks();
    void CacheTriggerSuccessGuideNodeGraph(const std::shared_ptr<GuideNodeGraph>& graph);
    void ShowGuideNodeGraph(std::shared_ptr<GuideNodeGraph> graph);
    bool CurHasGuideNodeGraphCheck() const { return !_curCheckGuideNodeGraph.empty(); }

    /// Those not yet finished, in load order.
    Graphs _curCheckGuideNodeGraph;
    /// Those that fired when they could not start.
    Graphs _cacheGuideNodeGraphs;
    std::shared_ptr<GuideNodeGraph> _curGuideNodeGraph;
    float _lastUpdateTime = 0;
    bool _guideSwitch = true;
};

}  // namespace Velmora

/*
 * Decides when a guide starts, shows it in the overlay and records its end. Game events arrive as
 * contexts in CheckGuide, which shows at most one matching graph and can cache others that matched
 * but could not start. OnFrame retries the cache at intervals. The open overlay is what blocks a
 * further guide, and finished ids are kept in the saved progress. InitGuideData fills the list of
 * candidates that the checks walk, so it has to run before an event can start anything.
 */
#include "guide/GuideService.h"

#include <algorithm>

#include "economy/BusinessService.h"
#include "economy/Progress.h"
#include "economy/business/Business.h"
#include "economy/prestige/Angel.h"
#include "economy/upgrades/BusinessManager.h"
#include "engine/core/Time.h"
#include "guide/graph/GuideNodeGraph.h"
#include "guide/overlay/GuideDialog.h"
#include "platform/Log.h"
#include "ui/dialog/UIManager.h"
#include "ui/loot/CurrencyOffsetService.h"

namespace Velmora {
namespace {

GuideDisplayerData& SavedGuides() {
    return Progress().UiDisplayer.GuideDisplayerData;
}

GuideDialog* OpenOverlay() {
    const UIManager* dialogs = UIManager::Existing();
    return dialogs ? dialogs->GetDialog<GuideDialog>(DialogID::DialogID_GuideDialog) : nullptr;
}

}  // namespace

void GuideService::InitGuideData() {
    _cacheGuideNodeGraphs.clear();
    _curCheckGuideNodeGraph.clear();
    for (const auto& graph : GuideNodeGraph::LoadAll(GuideConfigPath)) {
        if (!graph->ForceGuide()) continue;
        Platform::Log::Info("加载引导 -- {0} -- {1}", graph->GuideId(), graph->Desc());
        if (IsFinished(graph->GuideId())) continue;
        graph->InitGuideNodeGraph();
        _curCheckGuideNodeGraph.push_back(graph);
    }
}

// Listening

void GuideService::RegisterEventCallback() {
    StopListening();
    BusinessService& economy = BusinessService::Instance();
    for (const auto& business : economy.AllBusinesses()) ListenTo(*business);
    economy.OnBuyBusinessManagerAction.Subscribe(*this, [this](BusinessManager& manager) {
        const ManagerConfig& config = manager.GetManagerConfig();
        CheckGuide(GuideTriggerBuyBusinessManagerContextData{config.InfluenceType, config.InfluenceBusinessId,
                                                             config.ManagerType});
    });
    economy.GetAngel().OnClaimUnlocked.Subscribe(*this, [this] { CheckGuide(GuideTriggerClaimUnlockedContextData{}); });

    UIManager::Instance().OnDialogOpened.Subscribe(
        *this, [this](DialogBase& dialog) { CheckGuide(GuideTriggerDialogOpenedContextData{dialog.DialogId()}); });
    UIManager::Instance().OnDialogClosed.Subscribe(
        *this, [this](DialogID dialogId) { CheckGuide(GuideTriggerDialogClosedContextData{dialogId}); });

    Player().OnCashChanged.Subscribe(*this, [this](const BigNumber&) { OnCashChanged(); });
    EventBus::Instance().OnNewEventUnlocked.Subscribe(
        *this, [this](EventType type) { CheckGuide(GuideTriggerEventUnlockedContextData{type}); });
    CurrencyOffsetService::Instance().onCurrencyOffsetChanged.Subscribe(*this, [this](Currency currency, bool landed) {
        if (currency == Currency::GoldTickets && landed) CheckGuide(GuideTriggerGoldTicketsEnoughContextData{});
    });
}

void GuideService::ListenTo(Business& business) {
    const int id = business.BusinessId();
    business.OnBusinessBuilt.Subscribe(*this, [this, id](Business&) {
        CheckGuide(GuideTriggerBusinessBuildContextData{id});
        CheckGuide(NoGuideContext{});
    });
    business.OnCustomersAdded.Subscribe(
        *this, [this, id](Business&, int) { CheckGuide(GuideTriggerBusinessCustomerCountContextData{id}); });
    business.OnProductionCompleted.Subscribe(
        *this, [this, id](Business&) { CheckGuide(GuideTriggerBusinessProductionCompletedContextData{id}); });
}

// The running graph is not marked as finished, so it stays among the candidates and can be
// triggered again.
void GuideService::UnRegisterEventCallback() {
    StopListening();
    // Its later steps point into screens that are about to go.
    if (const auto running = std::exchange(_curGuideNodeGraph, nullptr)) running->InitGuideNodeGraph();
}

void GuideService::OnCashChanged() {
    if (!CurHasGuideNodeGraphCheck()) return;
    for (const auto& business : BusinessService::Instance().AllBusinesses()) {
        if (!business->IsBuilt()) continue;
        // Stops at the first business that starts a guide. The two checks below still run, but
        // with the overlay open they can only cache.
        if (CheckGuide(GuideTriggerBusinessCanBuyCustomerContextData{business->BusinessId()})) break;
    }
    CheckGuide(GuideTriggerCanBuyBusinessManagerContextData{});
    CheckGuide(GuideTriggerCanBuyUpgradeContextData{});
}

// Starting

bool GuideService::CheckGuide(const GuideContext& context) {
    if (!_guideSwitch) return false;
    std::shared_ptr<GuideNodeGraph> chosen;
    // The walk goes on after a choice so that later matches can be cached. If A, B and C match and
    // only B and C meet their condition, B is shown, while A and C are cached if they allow it.
    for (const auto& graph : _curCheckGuideNodeGraph) {
        if (IsFinished(graph->GuideId()) || !graph->CheckTriggerGuide(context)) continue;
        if (!chosen && !InGuide() && graph->CheckGuideCondition()) {
            chosen = graph;
        } else if (graph->CacheGuideTriggerSucc()) {
            CacheTriggerSuccessGuideNodeGraph(graph);
        }
    }
    // Shown after the loop, because showing raises OnShowGuide, and a listener that finishes a
    // guide erases from the list being walked.
    if (chosen) ShowGuideNodeGraph(chosen);
    return chosen != nullptr;
}

void GuideService::CacheTriggerSuccessGuideNodeGraph(const std::shared_ptr<GuideNodeGraph>& graph) {
    // A graph is held once however often it triggers. The order of first triggering is the order
    // in which TryCheckCacheChecks tries them.
    if (std::ranges::count(_cacheGuideNodeGraphs, graph) == 0) _cacheGuideNodeGraphs.push_back(graph);
}

void GuideService::OnFrame() {
    _lastUpdateTime += Engine::Time::Delta();
    if (_lastUpdateTime <= CACHE_GUIDE_CHECK_TIME) return;
    _lastUpdateTime = 0;
    TryCheckCacheChecks();
}

void GuideService::TryCheckCacheChecks() {
    if (!_guideSwitch || InGuide()) return;
    // The trigger is not tested again, just the condition. A shown graph stays cached until
    // ForceFinishGuide removes it.
    const auto ready = std::ranges::find_if(_cacheGuideNodeGraphs, [this](const auto& graph) {
        return !IsFinished(graph->GuideId()) && graph->CheckGuideCondition();
    });
    if (ready != _cacheGuideNodeGraphs.end()) ShowGuideNodeGraph(*ready);
}

// Takes the pointer by value, so the graph outlives its entry in a list that changes meanwhile.
// The current graph is set before the listeners are told, though IsInGuide also needs the overlay,
// which may open only after them.
void GuideService::ShowGuideNodeGraph(std::shared_ptr<GuideNodeGraph> graph) {
    _curGuideNodeGraph = graph;
    graph->OnTriggered();
    OnShowGuide.Raise(graph->GuideId());
    GuideDialog* overlay = OpenOverlay();
    if (!overlay) overlay = &UIManager::Instance().ShowDialogSync<GuideDialog>(DialogID::DialogID_GuideDialog);
    overlay->InitDialog(std::move(graph));
}

// Ending

void GuideService::OnGuideEnd(GuideNodeGraph& graph) {
    // The id is copied first, since the steps below can release the graph's shared owners. Closing
    // comes before the final check because an overlay that is still open would let the next guide
    // only be cached.
    const int guideId = graph.GuideId();
    _curGuideNodeGraph = nullptr;
    CloseGuide();
    ForceFinishGuide(guideId);
    OnCloseGuide.Raise(guideId);
    CheckGuide(GuideTriggerGuideFinishedContextData{guideId});
}

void GuideService::ForceFinishGuide(int guideId) {
    // The saved id keeps the guide out of later InitGuideData runs, and erasing it from both lists
    // ends it for this session. This also works for a guide that was not started.
    SavedGuides().AddFinishedGuidStepId(guideId);
    const auto hasId = [guideId](const auto& graph) { return graph->GuideId() == guideId; };
    std::erase_if(_curCheckGuideNodeGraph, hasId);
    std::erase_if(_cacheGuideNodeGraphs, hasId);
}

void GuideService::CloseGuide() {
    if (GuideDialog* overlay = OpenOverlay()) overlay->Close();
}

// Asking

bool GuideService::InGuide() const {
    // Goes by the overlay and not by _curGuideNodeGraph, so a guide that is being set up does not
    // count until its dialog is open.
    return OpenOverlay() != nullptr;
}

bool GuideService::IsInGuide(int guideId) const {
    return _curGuideNodeGraph && _curGuideNodeGraph->GuideId() == guideId && InGuide();
}

bool GuideService::IsFinished(int guideId) const {
    return SavedGuides().IsFinished(guideId);
}

}  // namespace Velmora

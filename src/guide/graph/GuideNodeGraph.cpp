/*
 * Loads a folder of tutorials and steps a cursor through each one. LoadAll fills the graphs, then
 * runs Describe on them again with a GuideLinkCheck. At run time the cursor picks the step whose
 * triggers and conditions are asked; past the last step there is none, and the checks are false.
 */
#include "guide/graph/GuideNodeGraph.h"

#include <fmt/core.h>

#include "backend/tracking/KorbEventTrackHelper.h"
#include "backend/tracking/TrackService.h"
#include "engine/assets/Assets.h"
#include "guide/graph/GuideLink.h"

namespace Velmora {

std::vector<std::shared_ptr<GuideNodeGraph>> GuideNodeGraph::LoadAll(std::string_view folder) {
    const Engine::Assets& assets = Engine::Assets::Instance();
    std::vector<std::shared_ptr<GuideNodeGraph>> graphs;
    std::set<int> guideIds;
    for (const std::string& path : assets.List(folder, ".xml")) {
        GuideNodeGraph& graph = *graphs.emplace_back(std::make_shared<GuideNodeGraph>());
        assets.Load(path, graph);
        if (!guideIds.insert(graph.GuideId()).second) {
            throw Engine::FieldError(fmt::format("{}.xml: another tutorial has the id {}", path, graph.GuideId()));
        }
    }
    // Links are checked only after all files are loaded, because a tutorial may link to one whose
    // file comes later in the list.
    GuideLinkCheck links(std::move(guideIds));
    for (const auto& graph : graphs) graph->Describe(links);
    return graphs;
}

void GuideNodeGraph::GuideLogEvent(std::string_view text) {
    constexpr std::string_view EventName = "user_guide3";
    if (text.empty()) return;
    TrackService::Instance().LogEvent(EventName, TrackHelper::CommonEventKey, text);
    KorbEventTrackHelper::Get(EventName).GuideMoment(text).Send();
}

void GuideNodeGraph::Describe(Engine::Fields& fields) {
    fields.Required("guideId", _guideId);
    fields.Optional("desc", _desc);
    fields.Optional("forceGuide", _forceGuide);
    fields.Optional("cacheGuideTriggerSucc", _cacheGuideTriggerSucc);
    fields.Required("nodes", _nodes);
}

void GuideNodeGraph::PushToEnd(std::shared_ptr<GuideNodeBase> node) {
    // Remove erases every entry equal to the node, so a duplicate ends up in the list once. A node
    // that was not there is not added.
    if (Remove(node)) Add(std::move(node));
}

bool GuideNodeGraph::DoNextStepGuide() {
    // The cursor moves even if the new step's conditions then fail, so false does not mean that it
    // stayed. With three steps it goes from 2 to 3 and stops there.
    if (CurGuideNode()) ++_cursor;
    return CheckGuideCondition();
}

bool GuideNodeGraph::CheckTriggerGuide(const GuideContext& context) const {
    return CurGuideNode() && CurGuideNode()->CheckTriggerGuideNode(context);
}

bool GuideNodeGraph::CheckGuideCondition() const {
    return CurGuideNode() && CurGuideNode()->CheckGuideNodeCondition();
}

bool GuideNodeGraph::CheckGuideNodeGraphEnable() const {
    return CurGuideNode() && CurGuideNode()->CheckGuideNodeEnable();
}

}  // namespace Velmora

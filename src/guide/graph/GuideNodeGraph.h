#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "guide/graph/GuideNodeBase.h"

namespace Velmora {

/// One tutorial: its steps, each of which leads to the one written after it, and a cursor on the step that it is at.
class GuideNodeGraph {
public:
    /// Every tutorial in a folder of the assets, by file name. Throws `FieldError` with file and line, also for a link
    /// to a tutorial that is not there.
    static std::vector<std::shared_ptr<GuideNodeGraph>> LoadAll(std::string_view folder);
    /// Reports a moment of a tutorial or a story, unless the text is empty.
    static void GuideLogEvent(std::string_view text);

    void Describe(Engine::Fields& fields);

    int GuideId() const { return _guideId; }
    const std::string& Desc() const { return _desc; }
    /// A tutorial without it is never run.
    bool ForceGuide() const { return _forceGuide; }
    /// Whether it is retried when it fired and could not start.
    bool CacheGuideTriggerSucc() const { return _cacheGuideTriggerSucc; }
    const std::vector<std::shared_ptr<GuideNodeBase>>& Nodes() const { return _nodes; }

    // For tools that compose a tutorial, before it runs.
    void Add(std::shared_ptr<GuideNodeBase> node) { _nodes.push_back(std::move(node)); }
    /// False when it was not there.
    bool Remove(std::shared_ptr<GuideNodeBase> node) { return std::erase(_nodes, node) > 0; }
    void PushToEnd(std::shared_ptr<GuideNodeBase> node);

    /// Puts the cursor on the first step.
    void InitGuideNodeGraph() { _cursor = 0; }
    /// Null after the last step.
    const GuideNodeBase* CurGuideNode() const { return _cursor < _nodes.size() ? _nodes[_cursor].get() : nullptr; }
    /// Moves the cursor on. False when there is no next step, or when its conditions fail.
    bool DoNextStepGuide();

    // These ask the step under the cursor, and are false without one.
    bool CheckTriggerGuide(const GuideContext& context) const;
    bool CheckGuideCondition() const;
    bool CheckGuideNodeGraphEnable() const;

    void OnTriggered() { _nodeGraphEnable = true; }
    /// Whether it has been shown in this run.
    bool NodeGraphEnable() const { return _nodeGraphEnable; }

private:
    int _guideId = 0;
    std::string _desc;
    bool _forceGuide = false;
    bool _cacheGuideTriggerSucc = true;
    std::vector<std::shared_ptr<GuideNodeBase>> _nodes;

    size_t _cursor = 0;
    bool _nodeGraphEnable = false;
};

}  // namespace Velmora

#pragma once

#include <memory>
#include <string_view>

#include "guide/graph/GuideContext.h"

namespace Engine {
class Fields;
}

namespace Velmora {

/// Says whether a game event starts a tutorial. The kinds keep no business or manager, as a prestige reset replaces
/// those.
class GuideTriggerBase {
public:
    /// Null for an unknown kind.
    static std::shared_ptr<GuideTriggerBase> Create(std::string_view kind);

    virtual ~GuideTriggerBase() = default;
    virtual void Describe(Engine::Fields& /*fields*/) {}
    virtual bool CanTrigger(const GuideContext& context) const = 0;
};

}  // namespace Velmora
